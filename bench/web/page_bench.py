"""The web build's figures, in headless Chromium on the software renderer (SwiftShader):
  - time from the page's start to the first home frame (fresh profile, nothing cached), median of N loads;
  - the download: housework.wasm, .data and .js, as served and gzip-compressed;
  - the cleaning set's frame times by stage, every frame drawn and timed (?autoplay&...&bench), next to the
    desktop program's headless run (--bench) on the same screen size.
Run by scripts/web-bench, which builds and serves the page. Prints one JSON object."""
import gzip
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser  # noqa: E402

URL = os.environ["HOUSEWORK_WEB_URL"]
SITE = os.environ["HOUSEWORK_WEB_SITE"]
DESKTOP = os.environ["HOUSEWORK_DESKTOP"]
LOADS = int(os.environ.get("HOUSEWORK_WEB_LOADS", "5"))


def sizes():
    result = {}
    for name in ("housework.wasm", "housework.data", "housework.js"):
        with open(os.path.join(SITE, name), "rb") as data:
            raw = data.read()
        result[name] = {"bytes": len(raw), "gzip": len(gzip.compress(raw, 9))}
    result["total"] = {key: sum(v[key] for v in result.values()) for key in ("bytes", "gzip")}
    return result


def first_frames():
    times, started = [], []
    for _ in range(LOADS):
        browser = Browser(URL)
        try:
            browser.open()
            t = browser.js("return window.houseworkTimes;")
            times.append(t["firstFrame"])
            started.append(t["gameStarted"])
        finally:
            browser.close()
    return {"loads": LOADS, "firstHomeFrameMs": round(statistics.median(times), 1),
            "gameStartedMs": round(statistics.median(started), 1), "all": [round(t) for t in times]}


def stage_medians(report):
    return {s["stage"]: {"frames": s["frames"], "medianMs": s["frameMs"]["median"], "p95Ms": s["frameMs"]["p95"]}
            for s in report["stages"]}


def frame_times():
    browser = Browser(URL)
    try:
        browser.open("?autoplay&start-set=cleaning&sets=1&bench")
        browser.wait_for("window.houseworkAutoplay", 600, "the bot to finish")
        web = browser.js("return window.houseworkBench;")
    finally:
        browser.close()
    desktop = json.loads(subprocess.run(
        [DESKTOP, "--headless", "--autoplay", "--start-set", "cleaning", "--sets", "1", "--bench",
         "--size", f"{web['width']}x{web['height']}"], check=True, capture_output=True, text=True,
        timeout=600).stdout)
    web_stages, desktop_stages = stage_medians(web), stage_medians(desktop)
    return {stage: {"web": web_stages[stage], "desktop": desktop_stages.get(stage),
                    "ratio": round(web_stages[stage]["medianMs"] / desktop_stages[stage]["medianMs"], 2)
                    if desktop_stages.get(stage) else None}
            for stage in web_stages}


if __name__ == "__main__":
    print(json.dumps({"download": sizes(), "load": first_frames(), "cleaningFrameTimes": frame_times()}, indent=1))
