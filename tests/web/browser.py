"""A headless Chromium on the web build, driven through WebDriver and the DevTools protocol.

Input goes in as real browser input events (Input.dispatchMouseEvent / Input.dispatchTouchEvent), the
screen comes back as the browser's own screenshot (PNG, decoded here without any imaging library)."""
import base64
import os
import shutil
import struct
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def find_program(setting, names):
    """The program a setting names, else the first of `names` on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError(f"none of {', '.join(names)} is on PATH (or set {setting})")


class Picture:
    """RGBA pixels of a PNG, rows top to bottom."""

    def __init__(self, png, decode=True):
        self.png = png
        if not decode:
            return
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        pos, idat, self.width, self.height = 8, b"", 0, 0
        color_type = 6
        while pos < len(png):
            length, kind = struct.unpack(">I4s", png[pos:pos + 8])
            data = png[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, color_type, _, _, interlace = struct.unpack(">IIBBBBB", data)
                if depth != 8 or color_type not in (2, 6) or interlace:
                    raise ValueError("only 8-bit RGB(A) PNGs without interlacing")
            elif kind == b"IDAT":
                idat += data
            pos += 12 + length
        channels = 4 if color_type == 6 else 3
        raw = zlib.decompress(idat)
        stride = self.width * channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 255
                elif kind == 2:
                    row[i] = (row[i] + up) & 255
                elif kind == 3:
                    row[i] = (row[i] + ((left + up) >> 1)) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            rows.append(bytes(row))
            previous = row
        self.channels = channels
        self.rows = rows

    def pixel(self, x, y):
        row = self.rows[int(y)]
        i = int(x) * self.channels
        return tuple(row[i:i + 3])

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.png)

    def difference(self, other, box=None, threshold=48):
        """The share of pixels (in `box` = (x0, y0, x1, y1), else everywhere) whose colour differs by more
        than `threshold` in some channel. Pixels are sampled every 4th row and column."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        differing = total = 0
        for y in range(int(y0), int(y1), 4):
            for x in range(int(x0), int(x1), 4):
                a, b = self.pixel(x, y), other.pixel(x, y)
                total += 1
                differing += max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > threshold
        return differing / max(1, total)

    def share(self, predicate, box=None, step=4):
        """The share of sampled pixels in `box` (fractions of the picture: x0, y0, x1, y1) whose (r, g, b)
        satisfies `predicate`."""
        x0, y0, x1, y1 = box or (0, 0, 1, 1)
        hits = total = 0
        for y in range(int(y0 * self.height), int(y1 * self.height), step):
            for x in range(int(x0 * self.width), int(x1 * self.width), step):
                total += 1
                hits += bool(predicate(*self.pixel(x, y)))
        return hits / max(1, total)

    def colours(self, step=16):
        """How many distinct colours (to 4 bits a channel) a coarse grid of samples shows."""
        seen = set()
        for y in range(0, self.height, step):
            for x in range(0, self.width, step):
                r, g, b = self.pixel(x, y)
                seen.add((r >> 4, g >> 4, b >> 4))
        return len(seen)


class Browser:
    """One Chromium with a fresh profile, its page sized to `width` x `height` CSS pixels."""

    def __init__(self, base_url, width=1024, height=768, scale=1, mobile=False, extra=()):
        self.base_url = base_url
        self.profile = tempfile.mkdtemp(prefix="housework-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = find_program("HOUSEWORK_CHROMIUM", ["chromium", "chromium-browser"])
        flags = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", "--disable-extensions", "--mute-audio",
                 "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={self.profile}",
                 f"--window-size={width},{height}"]
        # Chromium will not start as root with its sandbox; users are not root, so only then.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in list(flags) + list(extra):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(find_program("HOUSEWORK_CHROMEDRIVER", ["chromedriver"]))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(30)
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        if mobile:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def before_start(self, script):
        """JavaScript run on every new document before the page's own (a test's hook)."""
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def open(self, query="", wait_first_frame=True):
        self.driver.get(self.base_url + query)
        if wait_first_frame:
            self.wait_for("window.houseworkTimes && window.houseworkTimes.firstFrame", 60, "the first frame")

    def reload(self):
        self.driver.refresh()
        self.wait_for("window.houseworkTimes && window.houseworkTimes.firstFrame", 60, "the first frame")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            value = self.js(f"return ({expression});")
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {timeout} s waiting for {what}; log:\n" +
                                     "\n".join(self.log()[-20:]))
            time.sleep(0.05)

    def frames(self, count):
        """Waits for `count` animation frames of the page."""
        self.driver.execute_async_script(
            "var left = arguments[0], done = arguments[1];"
            "function next() { if (--left <= 0) done(); else requestAnimationFrame(next); }"
            "requestAnimationFrame(next);", count)

    def screen(self):
        return self.js("return window.houseworkScreen();")

    def wait_stage(self, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if screen and predicate(screen["stage"]):
                return screen
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; on screen: {screen}")
            time.sleep(0.05)

    def log(self):
        return self.js("return window.houseworkLog || [];")

    def trace(self):
        return self.js("return window.houseworkTrace || [];")

    def screenshot(self, scale=0.25):
        """The page as the browser shows it, scaled by `scale` (small pictures decode fast)."""
        size = self.js("return [window.innerWidth, window.innerHeight];")
        shot = self.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": 0, "y": 0, "width": size[0], "height": size[1], "scale": scale}})
        return Picture(base64.b64decode(shot["data"]), decode=scale <= 0.5)

    def tap(self, x, y):
        """A mouse click at (x, y) CSS pixels: the mouse is a finger to the game."""
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent",
                     {"type": kind, "x": x, "y": y, "button": "left" if kind != "mouseMoved" else "none",
                      "clickCount": 1})
            self.frames(2)

    def swipe(self, start, end, moves=12):
        """One finger on the touchscreen from `start` to `end`, in `moves` moves, a frame apart."""
        (x0, y0), (x1, y1) = start, end
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x0, "y": y0, "id": 1}]})
        self.frames(1)
        for i in range(1, moves + 1):
            x, y = x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves
            self.cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x, "y": y, "id": 1}]})
            self.frames(1)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.frames(2)

    def press_key(self, key, code):
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                "windowsVirtualKeyCode": 27 if key == "Escape" else 0})
        self.frames(2)
