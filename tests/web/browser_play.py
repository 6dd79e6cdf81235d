#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, driven through chromium-driver's WebDriver
interface, with the page served from 127.0.0.1:

- from the splash through the main menu to case 1's puzzle by taps (mouse and touch), solves it
  on a page the size of a phone held sideways (the game scaled down, with bars beside it),
  reloads the page and finds level B open on case 1's menu: the save survived in the browser;
- sound waits for the first tap, as browsers ask, and plays from then on;
- a copy to the browser's storage that fails is said on the console and made good by the next;
- the main menu matches the headless runner's screenshot of the same moment;
- the back gesture or Escape during the splash ends the game, and the page says goodbye;
- nothing was asked of any server but the page's own.

usage: browser_play.py PAGE_DIR RUNNER WORK_DIR [--measure]

PAGE_DIR is build-web/, RUNNER the desktop build's detective (for its headless screenshot), WORK_DIR
receives the screenshots. --measure also prints the time to the first frame and the frames per
second over 10 s on the puzzle.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import threading
import time
import urllib.error
import urllib.request

WIDTH, HEIGHT = 960, 640
CLOCK = 1700000000  # a fixed wall clock, so the puzzle starts in a known arrangement
# Root mean square difference, from 0 to 1, allowed between the browser's WebGL picture and the
# runner's software one.
SHOT_TOLERANCE = 0.02


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class PageServer:
    """The page's folder on a local static server that notes every path asked for."""

    def __init__(self, folder):
        self.asked = []
        asked = self.asked

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                asked.append(self.path)

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                pass  # a reload cuts off the download under way; nothing to tell

        handler = functools.partial(Handler, directory=folder)
        self.server = Server(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


class Browser:
    """One headless Chromium session through chromium-driver's W3C WebDriver interface."""

    def __init__(self, profile):
        port = free_port()
        self.driver = subprocess.Popen(["chromedriver", "--port=%d" % port],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % port
        self.session = None
        for _ in range(100):
            try:
                if self.call("GET", "/status").get("ready"):
                    break
            except (urllib.error.URLError, ConnectionError):
                pass
            time.sleep(0.1)
        else:
            raise Failure("chromedriver did not start")
        options = {
            "binary": shutil.which("chromium") or "/usr/bin/chromium",
            "args": ["--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
                     "--use-angle=swiftshader",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (WIDTH, HEIGHT)],
        }
        caps = {"capabilities": {"alwaysMatch": {"browserName": "chrome",
                                                 "goog:loggingPrefs": {"browser": "ALL"},
                                                 "goog:chromeOptions": options}}}
        self.session = "/session/" + self.call("POST", "/session", caps)["sessionId"]
        self.resize(WIDTH, HEIGHT)

    def resize(self, width, height):
        """Makes the page itself (not the window around it) width x height."""
        extra = self.js("return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.call("POST", self.session + "/window/rect",
                  {"width": width + extra[0], "height": height + extra[1]})

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=60) as reply:
                return json.load(reply)["value"]
        except urllib.error.HTTPError as e:
            raise Failure("WebDriver %s %s: %s" % (method, path, e.read().decode()[:500]))

    def js(self, script, *args):
        return self.call("POST", self.session + "/execute/sync",
                         {"script": script, "args": list(args)})

    def go(self, url):
        self.call("POST", self.session + "/url", {"url": url})

    def console(self):
        return self.call("POST", self.session + "/se/log", {"type": "browser"})

    def close(self):
        try:
            if self.session:
                self.call("DELETE", self.session)
        finally:
            self.driver.terminate()
            self.driver.wait()


class Game:
    """The game in the page, seen through the state it exports and touched through taps."""

    def __init__(self, browser):
        self.browser = browser

    def state(self):
        text = self.browser.js(
            "return window.Module && Module.calledRun"
            " ? Module.UTF8ToString(Module._detective_state()) : null")
        return json.loads(text) if text else None

    def wait_for(self, what, test, timeout=20):
        """Polls the state until test(state) holds."""
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.state()
            if last and test(last):
                return last
            time.sleep(0.05)
        scene = last["scene"] if last else "no game"
        raise Failure("waited %d s for %s; the game shows %s" % (timeout, what, scene))

    def scene(self, name, timeout=20):
        return self.wait_for("scene " + name, lambda s: s["scene"] == name, timeout)

    def shown(self, state, image, nth=1):
        """The nth topmost shown object showing image, as the runner's tap-on finds it."""
        hits = [o for o in reversed(state["objects"]) if o["image"] == image and o["alpha"] > 0]
        return hits[nth - 1] if len(hits) >= nth else None

    def ready(self, image, timeout=20):
        """Waits until image is shown, fully faded in, and takes taps."""
        def test(s):
            o = self.shown(s, image)
            return o and o["tappable"] and o["alpha"] >= 1
        return self.shown(self.wait_for(image + " to take taps", test, timeout), image)

    def tap(self, x, y, pointer="mouse"):
        """A press and release at content point (x, y) on the canvas."""
        rect = self.browser.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                               "return [r.left, r.top, r.width, r.height];")
        px = round(rect[0] + x * rect[2] / WIDTH)
        py = round(rect[1] + y * rect[3] / HEIGHT)
        actions = {"actions": [{
            "type": "pointer", "id": pointer, "parameters": {"pointerType": pointer},
            "actions": [{"type": "pointerMove", "duration": 0, "x": px, "y": py,
                         "origin": "viewport"},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pause", "duration": 30},
                        {"type": "pointerUp", "button": 0}]}]}
        self.browser.call("POST", self.browser.session + "/actions", actions)
        self.browser.call("DELETE", self.browser.session + "/actions")

    def key(self, value):
        """A key pressed and released; value as WebDriver names keys."""
        actions = {"actions": [{"type": "key", "id": "keyboard",
                                "actions": [{"type": "keyDown", "value": value},
                                            {"type": "keyUp", "value": value}]}]}
        self.browser.call("POST", self.browser.session + "/actions", actions)
        self.browser.call("DELETE", self.browser.session + "/actions")

    def tap_on(self, image, pointer="mouse"):
        o = self.ready(image)
        self.tap(o["x"] + o["w"] / 2, o["y"] + o["h"] / 2, pointer)

    def shot(self, path):
        canvas = self.browser.call("POST", self.browser.session + "/element",
                                   {"using": "css selector", "value": "#canvas"})
        element = next(iter(canvas.values()))
        png = self.browser.call("GET", "%s/element/%s/screenshot" % (self.browser.session, element))
        with open(path, "wb") as f:
            f.write(base64.b64decode(png))

    def page_shot(self, path):
        png = self.browser.call("GET", self.browser.session + "/screenshot")
        with open(path, "wb") as f:
            f.write(base64.b64decode(png))

    def save_stored(self, timeout=10):
        """Waits until no copy of the save to the browser's storage is under way."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.browser.js("var s = Module.documentsSync; return !!s && !s.busy && !s.again"):
                return
            time.sleep(0.05)
        raise Failure("the save was not stored in the browser within %d s" % timeout)


def difference(a, b):
    """ImageMagick's root mean square difference of two pictures, from 0 to 1."""
    r = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True,
                       text=True)
    return float(r.stderr.split("(")[1].split(")")[0])


def runner_shot(runner, work, at_ms, path):
    script = os.path.join(work, "menu.script")
    with open(script, "w") as f:
        f.write("wait %d\nshot %s\n" % (at_ms, path))
    subprocess.run([runner, "--headless", "--script", script, "--clock", str(CLOCK), "--data-dir",
                    os.path.join(work, "runner-data")], check=True, stdout=subprocess.DEVNULL)


def solve_swap_puzzle(game, case):
    """Swaps each cell's rightful piece into it, in reading order, and waits for each swap."""
    pieces = ["game_%d_a%d.png" % (case, k) for k in range(1, 10)]
    start = game.state()
    place = {p: (game.shown(start, p)["x"], game.shown(start, p)["y"]) for p in pieces}
    cells = sorted(place.values(), key=lambda c: (c[1], c[0]))
    for cell, piece in zip(cells, pieces):
        now = game.state()
        there = next(p for p in pieces if (game.shown(now, p)["x"], game.shown(now, p)["y"]) == cell)
        if there == piece:
            continue
        game.tap_on(there)
        game.tap_on(piece)
        game.wait_for(piece + " in its place", lambda s: (game.shown(s, piece)["x"],
                                                          game.shown(s, piece)["y"]) == cell)


def play(page_dir, runner, work, measure):
    server = PageServer(page_dir)
    browser = Browser(os.path.join(work, "profile"))
    game = Game(browser)
    url = server.url + "index.html?clock=%d" % CLOCK
    try:
        browser.go(url)
        game.scene("splash", timeout=60)
        if measure:
            first = browser.js("return Module.firstFrameMs")
            print("time from page load to the first frame: %.0f ms" % first)

        # The main menu, settled after its fade, against the runner's picture of that moment.
        at_ms = 6000
        game.wait_for("the main menu at %d ms" % at_ms,
                      lambda s: s["scene"] == "main_menu" and s["time_ms"] >= at_ms)
        game.shot(os.path.join(work, "browser-main-menu.png"))
        runner_shot(runner, work, at_ms, os.path.join(work, "runner-main-menu.png"))
        d = difference(os.path.join(work, "browser-main-menu.png"),
                       os.path.join(work, "runner-main-menu.png"))
        print("main menu: browser and runner differ by %.4f" % d)
        if d > SHOT_TOLERANCE:
            raise Failure("the browser's main menu differs from the runner's by %.4f" % d)

        # From here on the page is a phone's, held sideways: the game scaled down, bars beside it.
        browser.resize(844, 390)
        # A finger on new game, the mouse from there on. The browser holds sound back until the
        # first tap; SDL starts it then.
        audio = "return Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
        if browser.js(audio) != "suspended":
            raise Failure("sound before any tap: %s" % browser.js(audio))
        # New game writes the save; its copy to the browser's storage fails, as when the storage
        # is full. The copy after the puzzle's write must bring it along.
        browser.console()
        browser.js("var real = FS.syncfs;"
                   "FS.syncfs = function (populate, done) {"
                   "  FS.syncfs = real; done(new Error('the storage is full')); };")
        game.tap_on("newgame.png", pointer="touch")
        for _ in range(50):
            if browser.js(audio) == "running":
                break
            time.sleep(0.1)
        else:
            raise Failure("the first tap did not start the sound: %s" % browser.js(audio))
        game.scene("game_menu")
        game.save_stored()
        if not any("could not be stored" in line.get("message", "") for line in browser.console()):
            raise Failure("a failed copy to the browser's storage was not said on the console")
        game.tap_on("game_1_btn.png")
        game.scene("game_1_intro")
        while game.state()["scene"] == "game_1_intro":
            game.tap(700, 200)
            time.sleep(0.15)
        game.scene("game_1_menu")
        game.tap_on("game_1_a.png")
        game.scene("game_1_a_help")
        game.tap(480, 320)
        game.scene("game_1_a")
        game.ready("game_1_a1.png")
        game.shot(os.path.join(work, "browser-puzzle.png"))
        game.page_shot(os.path.join(work, "browser-puzzle-page.png"))
        if measure:
            before = browser.js("return [performance.now(), Module._detective_frames_shown()]")
            time.sleep(10)
            after = browser.js("return [performance.now(), Module._detective_frames_shown()]")
            print("frames per second on the puzzle over 10 s: %.1f"
                  % ((after[1] - before[1]) * 1000 / (after[0] - before[0])))
        solve_swap_puzzle(game, 1)
        game.tap_on("game_1_b_conv_bg.png")
        game.scene("game_1_menu")
        game.ready("game_1_b.png")
        game.save_stored()

        # A reload starts afresh from the browser's storage: the game goes on (new game's write
        # came through) and level B is still open.
        browser.go(url)
        game.scene("main_menu", timeout=60)
        game.tap_on("continue.png")
        game.scene("game_menu")
        game.tap_on("game_1_btn.png")
        game.scene("game_1_menu")
        game.ready("game_1_b.png")
        game.shot(os.path.join(work, "browser-case-menu-after-reload.png"))

        # The browser's back gesture and Escape are the back key, which ends the game during the
        # splash.
        back_keys = [("the back gesture", lambda: browser.js("history.back()")),
                     ("Escape", lambda: game.key("\ue00c"))]
        for name, press in back_keys:
            browser.go(url)
            game.scene("splash", timeout=60)
            press()
            game.wait_for("the game to end after " + name, lambda s: s["exited"])
            for _ in range(50):
                if browser.js("return !document.getElementById('ended')"
                              ".classList.contains('hidden')"):
                    break
                time.sleep(0.1)
            else:
                raise Failure("the page did not say goodbye when %s ended the game" % name)

        outside = [e for e in browser.js(
            "return performance.getEntriesByType('resource').map(e => e.name)")
            if not e.startswith(server.url)]
        if outside:
            raise Failure("the page asked elsewhere for: %s" % outside)
        if any(not p.split("?")[0] in ("/index.html", "/detective.js", "/detective.wasm",
                                       "/detective.data") for p in server.asked):
            raise Failure("the page asked its server for more than its four files: %s"
                          % sorted(set(server.asked)))
    except Failure:
        for line in browser.console()[-30:]:
            print("console:", line.get("level"), line.get("message", "")[:300], file=sys.stderr)
        raise
    finally:
        browser.close()
        server.close()


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    page_dir, runner, work = argv[1:4]
    measure = "--measure" in argv[4:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        play(page_dir, runner, work, measure)
    except Failure as e:
        print("browser play: " + str(e), file=sys.stderr)
        return 1
    print("browser play: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
