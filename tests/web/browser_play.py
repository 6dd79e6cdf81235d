#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, driven through chromium-driver's WebDriver
interface, with the page served from 127.0.0.1:

- from the splash through the main menu to case 1's puzzle by taps (mouse and touch), solves it
  on a page the size of a phone held sideways (the game scaled down, with bars beside it),
  reloads the page and finds level B open on case 1's menu: the save survived in the browser;
- sound waits for the first tap, as browsers ask, and plays from then on;
- a copy to the browser's storage that fails is said on the console and made good by the next;
- the main menu matches the headless runner's screenshot of the same moment;
- the back gesture or Escape during the splash stays on the page and the game goes on; the
  exit dialog's yes ends it and the page says goodbye, with no full-screen control over it;
- a landscape tablet has a full-screen control, an upright one is asked to turn;
- the save is asked to be kept for good at the first change, once;
- nothing was asked of any server but the page's own;
- a download cut off halfway, or a file missing, is asked for again and then shown as the error
  panel, whose "Try again" starts the game once the files are there;
- the first start stores the starting save; after one visit the page starts and a case plays
  with no network; a new build on the server shows at the next visit and the old one's kept
  files go;
- on a throttled line with the packs held back, the splash shows before any has arrived, and
  case 1 opened early shows a moving bar, then its story and puzzle play once its packs arrive
  (its own fetched before the rest); a pack cut off is the error panel too;
- on a phone at pixel ratio 3 the canvas is backed at the screen's pixels and taps land; a second
  tab says the game is open elsewhere, takes over on "Play here", and finds the first tab's
  progress; the first tab stops, and a copy it stores afterwards is refused; the first tab takes
  the game back from a second that does not answer.

usage: browser_play.py PAGE_DIR RUNNER WORK_DIR [--measure] [--measure-slow]

PAGE_DIR is build-web/, RUNNER the desktop build's detective (for its headless screenshot), WORK_DIR
receives the screenshots. --measure also prints the time to the first frame and the frames per
second over 10 s on the puzzle. --measure-slow only measures the time to the splash and to every
pack in place on a slow mobile connection (1.44 Mb/s down, 562 ms latency) from a fresh profile,
from a plain server and from one that compresses.
"""

import base64
import functools
import gzip
import http.server
import io
import json
import os
import re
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


# What a real host sends compressed when the browser accepts it.
COMPRESSED = ("/", ".html", ".js", ".wasm", ".json", ".webmanifest")
# The slow mobile connection the first screen is measured on.
SLOW_BYTES_PER_S = 1440000 / 8
SLOW_LATENCY_S = 0.562


class PageServer:
    """The page's folder on a local static server that notes every path asked for. It can play a
    slow connection (`throttle`: bytes a second and a latency, shared by all downloads), answer
    some paths badly (`trouble`: path -> "cut" sends half of what was asked for and hangs up,
    "cut-once" does so once, "missing" a 404), hold the answers to some paths back until they are
    let go (`hold`, `let_go`), or be offline (no answer at all). It answers a request for the rest
    of a file from a byte on (noted in `ranges`). With `gzip` it compresses what any real host
    compresses (the page, scripts, the wasm, JSON) for a browser that accepts it, as
    Content-Encoding."""

    def __init__(self, folder):
        self.folder = folder
        self.asked = []
        self.ranges = []
        self.trouble = {}
        self.offline = False
        self.throttle = None
        self.gzip = False
        self.held = set()
        self.answered = []
        self.free = threading.Event()
        asked = self.asked
        owner = self
        line = threading.Lock()
        line_free = [0.0]

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def end_headers(self):
                # Each visit asks the server again, unless the page's own cache answers.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_GET(self):
                asked.append(self.path)
                if owner.offline:
                    self.close_connection = True
                    return
                if owner.throttle:
                    time.sleep(owner.throttle[1])
                path = self.path.split("?")[0]
                if path in owner.held:
                    owner.free.wait(120)
                if owner.trouble.get(path) == "missing":
                    self.send_error(404)
                    return
                asked_range = self.headers.get("Range", "")
                if asked_range.startswith("bytes=") and asked_range.endswith("-"):
                    return self.send_rest(int(asked_range[len("bytes="):-1]))
                if (owner.gzip and path.endswith(COMPRESSED)
                        and "gzip" in self.headers.get("Accept-Encoding", "")):
                    return self.send_compressed()
                super().do_GET()
                owner.answered.append(path)

            def send_compressed(self):
                path = self.translate_path(self.path)
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), 6)
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.copyfile(io.BytesIO(body), self.wfile)
                owner.answered.append(self.path.split("?")[0])

            def send_rest(self, start):
                owner.ranges.append((self.path, start))
                path = self.translate_path(self.path)
                with open(path, "rb") as f:
                    body = f.read()
                self.send_response(206)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Range",
                                 "bytes %d-%d/%d" % (start, len(body) - 1, len(body)))
                self.send_header("Content-Length", str(len(body) - start))
                self.end_headers()
                self.copyfile(io.BytesIO(body[start:]), self.wfile)

            def copyfile(self, source, outputfile):
                body = source.read()
                path = self.path.split("?")[0]
                how = owner.trouble.get(path)
                if how in ("cut", "cut-once"):
                    if how == "cut-once":
                        del owner.trouble[path]
                    outputfile.write(body[:len(body) // 2])
                    outputfile.flush()
                    # The half reaches the page before the line breaks, as on a real network.
                    time.sleep(0.3)
                    self.close_connection = True
                    return
                if not owner.throttle:
                    outputfile.write(body)
                    return
                rate = owner.throttle[0]
                chunk = int(rate / 20)
                for at in range(0, len(body), chunk):
                    part = body[at:at + chunk]
                    with line:
                        start = max(time.monotonic(), line_free[0])
                        line_free[0] = start + len(part) / rate
                    time.sleep(max(0.0, start - time.monotonic()))
                    outputfile.write(part)

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                pass  # a reload cuts off the download under way; nothing to tell

        def handler(*args):
            return Handler(*args, directory=owner.folder)
        self.server = Server(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def hold(self, paths):
        self.free.clear()
        self.held = set(paths)

    def let_go(self):
        self.held = set()
        self.free.set()

    def close(self):
        self.let_go()
        self.server.shutdown()


class Browser:
    """One headless Chromium session through chromium-driver's W3C WebDriver interface."""

    def __init__(self, profile, pixel_ratio=None):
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
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (WIDTH, HEIGHT)]
                    + (["--force-device-scale-factor=%g" % pixel_ratio] if pixel_ratio else []),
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

    def said(self, words, lines):
        return any(words in line.get("message", "") for line in lines)

    def shown(self, panel):
        return self.js("var e = document.getElementById(arguments[0]);"
                       "return !!e && getComputedStyle(e).display !== 'none'", panel)

    def wait_shown(self, panel, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.shown(panel):
                return
            time.sleep(0.1)
        raise Failure("the page did not show #%s within %d s" % (panel, timeout))

    def click(self, selector):
        found = self.call("POST", self.session + "/element",
                          {"using": "css selector", "value": selector})
        self.call("POST", "%s/element/%s/click" % (self.session, next(iter(found.values()))), {})

    def new_tab(self):
        handle = self.call("POST", self.session + "/window/new", {"type": "tab"})["handle"]
        self.switch_to(handle)
        return handle

    def tab(self):
        return self.call("GET", self.session + "/window")

    def switch_to(self, handle):
        self.call("POST", self.session + "/window", {"handle": handle})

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


PAGE_FILES = ("/", "/index.html", "/detective.js", "/detective.wasm", "/detective.data",
              "/service-worker.js", "/manifest.webmanifest", "/icon-256.png", "/icon-512.png")
BACK_KEYS = [("the back gesture", lambda browser, game: browser.js("history.back()")),
             ("Escape", lambda browser, game: game.key("\ue00c"))]


def open_first_case_puzzle(game, pointer="mouse"):
    """From the case board through case 1's story to its puzzle, taking taps."""
    game.tap_on("game_1_btn.png", pointer)
    game.scene("game_1_intro")
    while game.state()["scene"] == "game_1_intro":
        game.tap(700, 200, pointer)
        time.sleep(0.15)
    game.scene("game_1_menu")
    game.tap_on("game_1_a.png", pointer)
    game.scene("game_1_a_help")
    game.tap(480, 320, pointer)
    game.scene("game_1_a")
    game.ready("game_1_a1.png")


def continue_to_level_b(game):
    """From the main menu to case 1's menu, where the solved puzzle has opened level B."""
    game.tap_on("continue.png")
    game.scene("game_menu")
    game.tap_on("game_1_btn.png")
    game.scene("game_1_menu")
    game.ready("game_1_b.png")


def solve_first_case_puzzle(game):
    solve_swap_puzzle(game, 1)
    game.tap_on("game_1_b_conv_bg.png")
    game.scene("game_1_menu")
    game.ready("game_1_b.png")
    game.save_stored()


def pack_paths(folder):
    """The packs the page fetches after the start, by their paths on the server."""
    return tuple(sorted("/" + name for name in os.listdir(folder)
                        if name.startswith("pack-") and name.endswith(".data")))


def packs_arrived(browser, timeout=120):
    """Waits until every pack has arrived and its files are in place."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if browser.js("return Module.packsArrived === packNames.length"):
            return
        time.sleep(0.1)
    raise Failure("the packs had not all arrived within %d s" % timeout)


def check_page_only(browser, server):
    outside = [e for e in browser.js(
        "return performance.getEntriesByType('resource').map(e => e.name)")
        if not e.startswith(server.url)]
    if outside:
        raise Failure("the page asked elsewhere for: %s" % outside)
    packs = pack_paths(server.folder)
    if any(p.split("?")[0] not in PAGE_FILES + packs for p in server.asked):
        raise Failure("the page asked its server for more than its own files: %s"
                      % sorted(set(server.asked)))


def check_fullscreen_control(browser):
    """Landscape tablet: a full-screen control inside the page; upright: the turn notice."""
    browser.resize(1024, 768)
    time.sleep(0.3)
    box = browser.js("var b = document.getElementById('fullscreen');"
                     "if (b.classList.contains('hidden')) return null;"
                     "var r = b.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]")
    if not box or box[0] < 0 or box[1] < 0 or box[2] > 1024 or box[3] > 768:
        raise Failure("a landscape tablet has no full-screen control in the page: %s" % box)
    browser.resize(768, 1024)
    time.sleep(0.3)
    if not browser.shown("turn"):
        raise Failure("an upright tablet is not asked to turn")


def play_through(browser, server, game, url, work, runner, measure):
    """The main walk: splash, main menu against the runner, a phone's taps, the save."""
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
    # is full. The copy after the puzzle's write must bring it along. The first change asks the
    # browser to keep the storage.
    browser.console()
    browser.js("var real = FS.syncfs;"
               "FS.syncfs = function (populate, done) {"
               "  FS.syncfs = real; done(new Error('the storage is full')); };"
               "window.keepAsked = 0; var ask = navigator.storage.persist.bind(navigator.storage);"
               "navigator.storage.persist = function () { window.keepAsked++; return ask(); };")
    game.tap_on("newgame.png", pointer="touch")
    for _ in range(50):
        if browser.js(audio) == "running":
            break
        time.sleep(0.1)
    else:
        raise Failure("the first tap did not start the sound: %s" % browser.js(audio))
    game.scene("game_menu")
    # The page's voices are Opus under their MP3 names: its mixer tells them apart and plays them.
    game.wait_for("the case board's voice", lambda s: any(
        c["sound"] == "game_menu_conv_start.mp3" and c["state"] == "playing" for c in s["channels"]))
    game.save_stored()
    if not browser.said("could not be stored", browser.console()):
        raise Failure("a failed copy to the browser's storage was not said on the console")
    open_first_case_puzzle(game)
    game.shot(os.path.join(work, "browser-puzzle.png"))
    game.page_shot(os.path.join(work, "browser-puzzle-page.png"))
    if measure:
        before = browser.js("return [performance.now(), Module._detective_frames_shown()]")
        time.sleep(10)
        after = browser.js("return [performance.now(), Module._detective_frames_shown()]")
        print("frames per second on the puzzle over 10 s: %.1f"
              % ((after[1] - before[1]) * 1000 / (after[0] - before[0])))
    solve_first_case_puzzle(game)
    asked = browser.js("return window.keepAsked")
    if asked != 1:
        raise Failure("the browser was asked %s times to keep the save, not once" % asked)

    # A reload starts afresh from the browser's storage: the game goes on (new game's write
    # came through) and level B is still open.
    browser.go(url)
    game.scene("main_menu", timeout=60)
    continue_to_level_b(game)
    game.shot(os.path.join(work, "browser-case-menu-after-reload.png"))

    # The browser's back gesture and Escape during the splash stay on the page.
    for name, press in BACK_KEYS:
        browser.go(url)
        game.scene("splash", timeout=60)
        press(browser, game)
        time.sleep(0.5)
        if game.state()["exited"] or browser.shown("ended"):
            raise Failure("%s during the splash ended the game" % name)
    game.scene("main_menu")

    # The exit dialog's yes ends the game; the page says goodbye, with no control over it.
    game.tap_on("exit_btn.png")
    game.tap_on("reset_yes.png")
    game.wait_for("the game to end", lambda s: s["exited"])
    browser.wait_shown("ended", timeout=5)
    on_top = browser.js("var b = document.getElementById('fullscreen').getBoundingClientRect();"
                        "var e = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);"
                        "return e && e.closest('#fullscreen') ? 'the control' : 'the panel'")
    if on_top != "the panel":
        raise Failure("the full-screen control shows over the goodbye panel")
    check_fullscreen_control(browser)
    check_page_only(browser, server)


def loading_failures(browser, server, game, url):
    """A file that keeps failing is asked for again, then the error panel shows, whose "Try
    again" starts the game once the files are there; a download cut off once goes on from where
    it broke off."""
    cases = [("/detective.data", "cut", True), ("/detective.js", "missing", True),
             ("/detective.wasm", "cut", True), ("/pack-shared.data", "cut", True),
             ("/detective.wasm", "cut-once", False)]
    for path, how, fails in cases:
        server.trouble = {path: how}
        del server.asked[:]
        del server.ranges[:]
        browser.go(url)
        if fails:
            try:
                browser.wait_shown("trouble", timeout=30)
            except Failure:
                print(server.asked, file=sys.stderr)
                raise
            tries = sum(1 for p in server.asked if p.split("?")[0] == path)
            if tries < 2:
                raise Failure("%s %s was asked for %d times, not again" % (how, path, tries))
            if browser.shown("loading"):
                raise Failure("the loading panel stays over the error panel (%s %s)" % (how, path))
            server.trouble = {}
            browser.click("#trouble button")
        game.scene("splash", timeout=60)
        if not fails and [p.split("?")[0] for p, _ in server.ranges] != [path]:
            raise Failure("%s %s was not asked for from where it broke off: %s"
                          % (how, path, server.ranges))
        # The next round must download again, not play what this one kept: once every pack has
        # arrived, nothing of this round is still being put in the cache.
        packs_arrived(browser)
        time.sleep(0.3)
        browser.js("return caches.keys().then(function (names) {"
                   "  return Promise.all(names.map(function (n) { return caches.delete(n); })); })")


def offline_after_first_visit(browser, server, game, url):
    """A fresh profile's first start stores the starting save; then, with no network, the page
    starts from what the browser kept and case 1's puzzle plays."""
    browser.go(url)
    game.scene("splash", timeout=60)
    game.save_stored()
    packs_arrived(browser)
    browser.js("return navigator.serviceWorker.ready.then(function () { return true; })")
    for _ in range(100):
        if browser.js("return !!navigator.serviceWorker.controller"):
            break
        time.sleep(0.1)
    server.offline = True
    try:
        browser.console()
        browser.go(url)
        game.scene("splash", timeout=60)
        if not browser.said("File already there", browser.console()):
            raise Failure("the first start did not store the starting save in the browser")
        game.scene("main_menu")
        game.tap_on("newgame.png")
        game.scene("game_menu")
        open_first_case_puzzle(game)
        solve_first_case_puzzle(game)
    finally:
        server.offline = False


def newer_build(page_dir, work):
    """The same game as a new build: the page and its worker name another version."""
    newer = os.path.join(work, "page-newer")
    os.makedirs(newer)
    with open(os.path.join(page_dir, "index.html")) as f:
        version = re.search(r'var version = "([0-9a-f]+)"', f.read()).group(1)
    for name in os.listdir(page_dir):
        source = os.path.join(page_dir, name)
        if name in ("index.html", "service-worker.js"):
            with open(source) as f, open(os.path.join(newer, name), "w") as out:
                out.write(f.read().replace(version, "newer" + version[5:]))
        elif os.path.isfile(source):
            os.symlink(os.path.abspath(source), os.path.join(newer, name))
    return newer, "detective-newer" + version[5:]


def update_replaces_old_build(browser, server, game, url, work):
    """A new build on the server shows at the next visit, and the old build's kept files go."""
    built = server.folder
    server.folder, cache = newer_build(built, work)
    try:
        browser.go(url)
        game.scene("splash", timeout=60)
        for _ in range(100):
            kept = browser.js("return caches.keys()")
            if kept == [cache]:
                return
            time.sleep(0.1)
        raise Failure("after an update the browser keeps %s, not only %s" % (kept, cache))
    finally:
        server.folder = built


def two_tabs_at_pixel_ratio_3(browser, game, url):
    """A phone at pixel ratio 3: a sharp canvas and taps by finger; then a second tab."""
    browser.resize(844, 390)
    first = browser.tab()
    browser.go(url)
    game.scene("main_menu", timeout=60)
    sizes = browser.js("var c = document.getElementById('canvas');"
                       "return [c.width, c.height, c.clientWidth, c.clientHeight, devicePixelRatio]")
    print("canvas at pixel ratio %g: %d x %d backing for %d x %d page pixels" %
          (sizes[4], sizes[0], sizes[1], sizes[2], sizes[3]))
    if abs(sizes[0] - 3 * sizes[2]) > 3 or abs(sizes[1] - 3 * sizes[3]) > 3:
        raise Failure("the canvas is not backed at the screen's pixels: %s" % sizes)
    game.tap_on("newgame.png", pointer="touch")
    game.scene("game_menu")
    open_first_case_puzzle(game, pointer="touch")
    solve_first_case_puzzle(game)

    second = browser.new_tab()
    browser.go(url)
    browser.wait_shown("elsewhere")
    if game.state() is not None:
        raise Failure("the second tab started the game while the first plays")
    browser.click("#play-here")
    game.scene("main_menu", timeout=60)
    continue_to_level_b(game)
    # A change in the second tab, then a copy from the first, which read the save before it.
    browser.go(url)
    game.scene("main_menu", timeout=60)
    game.tap_on("sound_on.png")
    game.ready("sound_off.png")
    game.save_stored()

    browser.switch_to(first)
    browser.wait_shown("moved")
    frames = browser.js("return Module._detective_frames_shown()")
    browser.console()
    browser.js("Module._detective_save_documents()")
    time.sleep(0.5)
    if not browser.said("changed in another tab", browser.console()):
        raise Failure("the stopped tab stored its out-of-date save")
    if browser.js("return Module._detective_frames_shown()") != frames:
        raise Failure("the stopped tab goes on drawing")

    browser.switch_to(second)
    browser.go(url)
    game.scene("main_menu", timeout=60)
    game.ready("sound_off.png")
    continue_to_level_b(game)

    # The first tab takes the game back while the second does not answer (as a tab frozen in the
    # background): after a while the lock is taken from it, and it stops.
    browser.js("channel.onmessage = null")
    browser.switch_to(first)
    browser.click("#play-here-again")
    game.scene("main_menu", timeout=60)
    game.ready("sound_off.png")
    browser.switch_to(second)
    browser.wait_shown("moved")


# A quick line with the packs held back: the first screens must not wait for them.
PLAY_BYTES_PER_S = 8000000 / 8
PLAY_LATENCY_S = 0.1


def case_opened_before_its_pack(browser, server, game, url, work):
    """On a throttled line that compresses, with the packs but the menus' held back at the
    server: the splash shows before any pack has arrived; case 1 opened early shows a moving bar, and once its packs
    are let through (its own the first after the shared one) its story goes on from the tap that
    opened it and the case plays."""
    packs = pack_paths(server.folder)
    server.throttle = (PLAY_BYTES_PER_S, PLAY_LATENCY_S)
    server.gzip = True
    # The menus' pack comes while the splash shows; the others wait at the server.
    server.hold([p for p in packs if p != "/pack-menus.data"])
    del server.answered[:]
    try:
        browser.go(url)
        game.scene("splash", timeout=120)
        early = [p for p in server.answered if p in packs and p != "/pack-menus.data"]
        if early:
            raise Failure("packs arrived before the splash: %s" % early)
        game.scene("main_menu", timeout=30)
        game.tap_on("newgame.png")
        game.scene("game_menu")
        game.tap_on("game_1_btn.png")
        game.wait_for("the waiting bar", lambda s: s["scene"] == "game_1_intro" and s["waiting"])
        bars = set()
        for _ in range(20):
            bars |= {o["image"] for o in game.state()["objects"]
                     if (o["image"] or "").startswith("loading_") and o["alpha"] > 0}
            time.sleep(0.1)
        if len(bars) < 2:
            raise Failure("the waiting bar does not move: %s" % sorted(bars))
        game.shot(os.path.join(work, "browser-waiting.png"))
        server.let_go()
        game.wait_for("case 1's story", lambda s: not s["waiting"]
                      and game.shown(s, "game_1_intro_d1.png"), timeout=120)
        order = [p for p in server.answered if p in packs]
        if order[:3] != ["/pack-menus.data", "/pack-shared.data", "/pack-case_1.data"]:
            raise Failure("the packs came in the order %s, not case 1's first" % order)
        while game.state()["scene"] == "game_1_intro":
            game.tap(700, 200)
            time.sleep(0.15)
        game.scene("game_1_menu")
        game.tap_on("game_1_a.png")
        game.scene("game_1_a_help")
        game.tap(480, 320)
        game.scene("game_1_a")
        game.ready("game_1_a1.png")
        packs_arrived(browser)
    finally:
        server.let_go()
        server.throttle = None
        server.gzip = False


def session(work, name, pixel_ratio=None):
    browser = Browser(os.path.join(work, "profile-" + name), pixel_ratio)
    return browser, Game(browser)


def play(page_dir, runner, work, measure):
    server = PageServer(page_dir)
    url = server.url + "index.html?clock=%d" % CLOCK
    steps = [("play", None, lambda b, g: play_through(b, server, g, url, work, runner, measure)),
             ("loading", None, lambda b, g: loading_failures(b, server, g, url)),
             ("offline, then an update", None,
              lambda b, g: (offline_after_first_visit(b, server, g, url),
                            update_replaces_old_build(b, server, g, url, work))),
             ("tabs", 3, lambda b, g: two_tabs_at_pixel_ratio_3(b, g, url)),
             ("a case before its pack", None,
              lambda b, g: case_opened_before_its_pack(b, server, g, url, work))]
    try:
        for name, ratio, step in steps:
            browser, game = session(work, name, ratio)
            try:
                step(browser, game)
                print("browser play: %s ok" % name)
            except Failure:
                for line in browser.console()[-30:]:
                    print("console:", line.get("level"), line.get("message", "")[:300],
                          file=sys.stderr)
                raise
            finally:
                browser.close()
    finally:
        server.close()


def measure_slow(page_dir, work):
    """The time from asking for the page to the splash's first frame, and to every pack in
    place, on the slow connection from a fresh profile: from a plain server and from one that
    compresses."""
    for compressed in (False, True):
        server = PageServer(page_dir)
        server.throttle = (SLOW_BYTES_PER_S, SLOW_LATENCY_S)
        server.gzip = compressed
        how = "gzip" if compressed else "plain"
        browser, game = session(work, "slow-" + how)
        try:
            started = time.monotonic()
            browser.go(server.url + "index.html?clock=%d" % CLOCK)
            game.scene("splash", timeout=600)
            splash = time.monotonic() - started
            packs_arrived(browser, timeout=900)
            print("at %.2f Mb/s and %d ms, %s: the splash after %.1f s, every pack after %.1f s" %
                  (SLOW_BYTES_PER_S * 8 / 1e6, SLOW_LATENCY_S * 1000, how, splash,
                   time.monotonic() - started))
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
        if "--measure-slow" in argv[4:]:
            measure_slow(page_dir, work)
            return 0
        play(page_dir, runner, work, measure)
    except Failure as e:
        print("browser play: " + str(e), file=sys.stderr)
        return 1
    print("browser play: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
