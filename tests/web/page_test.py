"""The web build in a real browser: headless Chromium on the page served from loopback, played through
real input events. Run by scripts/test-web, which builds the page, serves it and sets:
  HOUSEWORK_WEB_URL        the page's address
  HOUSEWORK_DESKTOP        the desktop program (the headless run the bot's browser run is compared with)
  HOUSEWORK_WEB_SHOTS      where the screenshots go
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
URL = os.environ.get("HOUSEWORK_WEB_URL", "http://127.0.0.1:8080/")
SHOTS = os.environ.get("HOUSEWORK_WEB_SHOTS", "build/web-test")
DESKTOP = os.environ.get("HOUSEWORK_DESKTOP", "build/default/desktop/housework")

# The two screens the pictures are taken at: a tablet held sideways and a phone on its side (HiDPI).
SCREENS = [("1024x768", dict(width=1024, height=768, scale=1, mobile=False)),
           ("844x390", dict(width=844, height=390, scale=2, mobile=True))]


def is_chore(stage):
    return "/" in stage


def without_repeated_effects(lines):
    """The trace with each run of one effect asked for frame after frame counted once: a silent backend
    (the headless run) makes the game ask again every frame for a sound that "is not playing"."""
    result = []
    for line in lines:
        words = line.split()
        if len(words) >= 4 and words[2] == "effect":
            key = ("effect", words[3])
            if result and result[-1] == key:
                continue
            result.append(key)
        else:
            result.append(line)
    return result


class PageTest(unittest.TestCase):
    def setUp(self):
        os.makedirs(SHOTS, exist_ok=True)
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.close()

    def start(self, query="", **screen):
        self.browser = Browser(URL, **(screen or SCREENS[0][1]))
        self.browser.open(query)
        return self.browser

    def shoot(self, name):
        self.browser.screenshot(scale=1).save(os.path.join(SHOTS, name + ".png"))

    def test_home_draws_and_play_leads_to_the_selection_where_a_swipe_turns_the_page(self):
        for label, screen in SCREENS:
            with self.subTest(screen=label):
                if self.browser:
                    self.browser.close()
                b = self.start(**screen)
                home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
                b.frames(30)
                picture = b.screenshot()
                # Sky along the top, the red roof in the upper half, many colours: the house is drawn.
                sky = picture.share(lambda r, g, b: b > 180 and b > r + 40, (0, 0, 1, 0.15))
                roof = picture.share(lambda r, g, b: r > 180 and g < 120 and b < 120, (0.2, 0, 0.8, 0.5))
                self.assertGreater(sky, 0.4)
                self.assertGreater(roof, 0.1)
                self.assertGreater(picture.colours(), 20)
                self.shoot(f"home-{label}")

                play = home["buttons"]["play"]
                if screen["mobile"]:
                    b.swipe(play, play, moves=1)
                else:
                    b.tap(*play)
                selection = b.wait_stage(lambda s: s == "SelectScene", 20, "the selection")
                # It opens on the last page and scrolls to the one it was made for before it takes touches.
                b.wait_for("window.houseworkScreen().ready", 20, "the selection to take touches")
                b.frames(10)
                page = b.screen()["page"]
                before = b.screenshot()
                self.shoot(f"selection-{label}")
                w, h = screen["width"], screen["height"]
                towards = (w * 0.2, h * 0.5) if page < 4 else (w * 0.8, h * 0.5)
                b.swipe((w * 0.5, h * 0.5), towards, moves=15)
                b.wait_for(f"window.houseworkScreen().page !== {page}", 10, "the page to turn")
                time.sleep(1)
                self.assertEqual(abs(b.screen()["page"] - page), 1)
                self.assertGreater(b.screenshot().difference(before), 0.2)
                self.assertEqual(selection["stage"], "SelectScene")

    def test_the_bot_finishes_the_cleaning_set_as_the_headless_run_does(self):
        expected = subprocess.run(
            [DESKTOP, "--headless", "--autoplay", "--start-set", "cleaning", "--sets", "1", "--trace",
             "--size", "1024x768"],
            check=True, capture_output=True, text=True, timeout=300).stdout.splitlines()
        expected = [line for line in expected if line.startswith("trace ")]
        self.assertTrue(any(" notification " in line for line in expected))
        b = self.start("?autoplay&start-set=cleaning&sets=1&fast&trace")
        result = b.wait_for("window.houseworkAutoplay", 240, "the bot to finish")
        self.assertTrue(result["done"], result["report"])
        self.assertEqual(without_repeated_effects(b.trace()), without_repeated_effects(expected))

    def test_a_cleaning_step_on_both_screens(self):
        for label, screen in SCREENS:
            with self.subTest(screen=label):
                if self.browser:
                    self.browser.close()
                b = self.start("?autoplay&start-set=cleaning&sets=1", **screen)
                b.wait_stage(is_chore, 60, "a chore")
                # Past the fade into it, while the bot is at work.
                time.sleep(2)
                picture = b.screenshot()
                self.assertGreater(picture.colours(), 20)
                self.shoot(f"cleaning-{label}")

    def test_a_reload_keeps_the_sound_switch(self):
        b = self.start()
        home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
        x, y = home["buttons"]["sound"]
        box = (x * 0.25 - 12, y * 0.25 - 12, x * 0.25 + 12, y * 0.25 + 12)
        on = b.screenshot()
        b.tap(x, y)
        b.frames(40)
        off = b.screenshot()
        self.assertGreater(off.difference(on, box), 0.1, "the switch shows no change")
        stored = b.js("return window.localStorage.getItem('housework.settings');")
        self.assertIn("false", stored or "")
        b.reload()
        b.wait_stage(lambda s: s == "MainScene", 30, "the home screen again")
        b.frames(40)
        again = b.screenshot()
        self.assertLess(again.difference(off, box), 0.1, "the switch came back on after the reload")
        self.assertGreater(again.difference(on, box), 0.1)

    def test_a_lost_and_restored_context_brings_every_picture_back(self):
        b = self.start()
        home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
        b.tap(*home["buttons"]["play"])
        b.wait_stage(lambda s: s == "SelectScene", 20, "the selection")
        b.wait_for("window.houseworkScreen().ready", 20, "the selection to take touches")
        b.frames(10)
        before = b.screenshot()
        b.js("window.houseworkLoseContext = document.getElementById('canvas').getContext('webgl')"
             ".getExtension('WEBGL_lose_context'); window.houseworkLoseContext.loseContext();")
        b.wait_for("window.houseworkLog.some(function(l) { return l.indexOf('context was lost') >= 0; })", 10,
                   "the loss to be noticed")
        b.js("window.houseworkLoseContext.restoreContext();")
        b.wait_for("window.houseworkLog.some(function(l) { return l.indexOf('context is back') >= 0; })", 10,
                   "the context to come back")
        b.frames(30)
        after = b.screenshot()
        self.assertLess(after.difference(before), 0.02)
        self.assertGreater(after.colours(), 20)
        # And the game goes on: the selection still turns its pages.
        page = b.screen()["page"]
        b.swipe((512, 384), (200 if page < 4 else 820, 384), moves=15)
        b.wait_for(f"window.houseworkScreen().page !== {page}", 10, "the page to turn")

    def test_a_missing_or_corrupt_picture_logs_as_the_desktop_does_and_the_game_goes_on(self):
        picture = "UI/home_page/home_btn_play.png"
        cases = [("missing", "FS.unlink('/Resources/%s');" % picture, None),
                 ("corrupt", "FS.writeFile('/Resources/%s', 'not a picture');" % picture, b"not a picture")]
        for name, damage, content in cases:
            with self.subTest(case=name), tempfile.TemporaryDirectory() as data:
                # The desktop program on the same damage, headless.
                resources = os.path.join(data, "Resources")
                shutil.copytree(os.path.join(ROOT, "Resources"), resources)
                os.unlink(os.path.join(resources, picture))
                if content is not None:
                    with open(os.path.join(resources, picture), "wb") as out:
                        out.write(content)
                run = subprocess.run([DESKTOP, "--headless", "--data-dir", resources, "--frames", "60"],
                                     capture_output=True, text=True, timeout=120)
                self.assertEqual(run.returncode, 0, run.stderr)
                expected = [line for line in run.stderr.splitlines() if "home_btn_play" in line]
                self.assertTrue(expected)

                if self.browser:
                    self.browser.close()
                self.browser = Browser(URL, **SCREENS[0][1])
                b = self.browser
                b.before_start("window.houseworkBeforeStart = function(FS) { %s };" % damage)
                b.open()
                home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
                b.frames(30)
                self.assertEqual([line for line in b.log() if "home_btn_play" in line], expected)
                # The rest of the home screen is there and answers: the sound switch still switches.
                self.assertGreater(b.screenshot().colours(), 20)
                b.tap(*home["buttons"]["sound"])
                b.wait_for("(window.localStorage.getItem('housework.settings') || '').indexOf('false') >= 0", 10,
                           "the sound switch to be stored")

    def test_without_web_audio_the_game_plays_silent_after_one_line(self):
        self.browser = Browser(URL, **SCREENS[0][1])
        b = self.browser
        b.before_start("window.AudioContext = undefined; window.webkitAudioContext = undefined;")
        b.open()
        home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
        lines = [line for line in b.log() if line.startswith("[W] audio:")]
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("running without sound", lines[0])
        b.tap(*home["buttons"]["play"])
        b.wait_stage(lambda s: s == "SelectScene", 20, "the selection")

    def test_once_loaded_it_plays_offline(self):
        b = self.start()
        b.driver.execute_async_script(
            "var done = arguments[0]; navigator.serviceWorker.ready.then(function() { done(true); });")
        b.wait_for("!!navigator.serviceWorker.controller", 60, "the service worker to take the page")
        b.cdp("Network.enable")
        b.cdp("Network.emulateNetworkConditions",
              {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        b.reload()
        b.wait_stage(lambda s: s == "MainScene", 30, "the home screen, offline")
        self.assertGreater(b.screenshot().colours(), 20)

    def test_without_webgl_the_parent_reads_why_and_nothing_crashes(self):
        self.browser = Browser(URL, extra=["--disable-webgl", "--disable-3d-apis"])
        b = self.browser
        b.open(wait_first_frame=False)
        b.wait_for("document.getElementById('problem').classList.contains('shown')", 20, "the message")
        text = b.js("return document.getElementById('problem').innerText;")
        self.assertIn("WebGL", text)
        errors = [entry for entry in b.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def test_a_hidden_page_pauses_the_music_and_a_shown_one_resumes_it(self):
        b = self.start()
        b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
        b.wait_for("!!(HouseworkAudio.music && HouseworkAudio.music.source)", 20, "the home tune to play")

        def visibility(hidden):
            b.js("Object.defineProperty(document, 'hidden', {value: arguments[0], configurable: true});"
                 "Object.defineProperty(document, 'visibilityState', {value: arguments[0] ? 'hidden' : 'visible',"
                 " configurable: true}); document.dispatchEvent(new Event('visibilitychange'));", hidden)
            b.frames(3)

        visibility(True)
        b.wait_for("!!(HouseworkAudio.music.paused && !HouseworkAudio.music.source)", 10, "the tune to pause")
        visibility(False)
        b.wait_for("!!(!HouseworkAudio.music.paused && HouseworkAudio.music.source)", 10, "the tune to go on")
        self.assertEqual(b.screen()["stage"], "MainScene")

    def test_back_key_and_browser_back_leave_the_selection(self):
        for how in ("Escape", "history"):
            with self.subTest(how=how):
                if self.browser:
                    self.browser.close()
                b = self.start()
                home = b.wait_stage(lambda s: s == "MainScene", 30, "the home screen")
                b.tap(*home["buttons"]["play"])
                b.wait_stage(lambda s: s == "SelectScene", 20, "the selection")
                b.wait_for("window.houseworkScreen().ready", 20, "the selection to take touches")
                if how == "Escape":
                    b.press_key("Escape", "Escape")
                else:
                    b.js("window.history.back();")
                b.wait_stage(lambda s: s == "MainScene", 20, "the home screen after Back")


if __name__ == "__main__":
    start = time.monotonic()
    runner = unittest.TextTestRunner(verbosity=2)
    loader = unittest.defaultTestLoader
    names = sys.argv[1:]
    suite = loader.loadTestsFromNames(names, sys.modules[__name__]) if names else \
        loader.loadTestsFromTestCase(PageTest)
    result = runner.run(suite)
    failed = len(result.failures) + len(result.errors)
    print(f"browser tests took {time.monotonic() - start:.0f} s")
    print(f"web: {result.testsRun - failed} passed, {failed} failed")
    sys.exit(0 if result.wasSuccessful() else 1)
