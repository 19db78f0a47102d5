#!/usr/bin/python3
# The browser view's page in a real headless Chromium, with the datapath program run
# headless (-X -H on 127.0.0.1):
#
#   pageTest.py PROGRAM OUTDIR
#
# The page shows the picture; typing one cycle's keys into the page (Reset released,
# eight Tick presses) turns R0's bit-0 pane green in the picture; the mouse drags the
# sub-window frame, zooms into it with the middle button and shows the whole schematic
# again with the right one; the page's F10 button ends the run with exit code 0.
# OUTDIR receives browser.png (the page after one cycle) and the program's last lines.
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By

from viewRun import ViewRun

# Picture pixels, as in the window (1025x825): R0's bit-0 pane, the frame's middle.
R0_BIT0 = (305, 18)
FRAME_MIDDLE = (512, 412)
GREEN, PALE_GREEN = "008000", "F0FFF0"


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def browser(profile):
    o = Options()
    for a in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--hide-scrollbars", "--window-size=1025,1045", f"--user-data-dir={profile}"):
        o.add_argument(a)
    if os.geteuid() == 0:   # Chromium's sandbox refuses to run as root
        o.add_argument("--no-sandbox")
    o.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


class Page:
    def __init__(self, driver, out):
        self.d = driver
        self.shot = os.path.join(out, "now.png")

    def frames(self):
        return int(self.d.execute_script("return +(document.getElementById('picture').dataset.frames || 0)"))

    def origin(self):
        r = self.d.execute_script("const r = document.getElementById('picture').getBoundingClientRect();"
                                  "return [r.left, r.top];")
        return int(r[0]), int(r[1])

    def pixel(self, xy):
        """The colour of a picture pixel in a fresh screenshot, as six hex digits."""
        self.d.save_screenshot(self.shot)
        x, y = self.origin()
        return subprocess.run(["convert", self.shot, "-format", f"%[hex:p{{{x + xy[0]},{y + xy[1]}}}]", "info:"],
                              capture_output=True, text=True, check=True).stdout.strip()[:6]

    def time_line(self):
        return self.d.find_element(By.ID, "timeLine").text

    def frame_box(self):
        return self.d.execute_script("const s = document.getElementById('frame').style;"
                                     "return [s.display, parseInt(s.left), parseInt(s.top)];")

    def wait(self, what, test, seconds=20):
        end = time.monotonic() + seconds
        while not test():
            check(time.monotonic() < end, f"{what} never showed")
            time.sleep(0.1)

    def at(self, xy):
        """An action chain with the pointer on a picture pixel."""
        picture = self.d.find_element(By.ID, "picture")
        w, h = picture.size["width"], picture.size["height"]
        return ActionChains(self.d).move_to_element_with_offset(picture, xy[0] - w // 2, xy[1] - h // 2)

    def middle_click(self, xy):
        self.at(xy).perform()
        builder = ActionBuilder(self.d)
        builder.pointer_action.pointer_down(MouseButton.MIDDLE).pointer_up(MouseButton.MIDDLE)
        builder.perform()


def main(program, out):
    os.makedirs(out, exist_ok=True)
    run = ViewRun(program, "-X")
    profile = tempfile.mkdtemp(prefix="quoril-chromium-")
    d = browser(profile)
    try:
        d.get(run.url)
        page = Page(d, out)
        page.wait("the first picture", lambda: page.frames() > 0)
        page.wait("R0 cleared while Reset is held", lambda: page.pixel(R0_BIT0) == PALE_GREEN)

        # Each key once the one before has shown in the time line and the run is idle.
        for key in "'////////":
            before = page.time_line()
            ActionChains(d).send_keys(key).perform()
            page.wait(f"the time line after {key}", lambda: page.time_line() != before)
            run.wait_idle()
        page.wait("R0 bit 0 green after one cycle", lambda: page.pixel(R0_BIT0) == GREEN)
        time.sleep(0.5)   # the last picture of the settled cycle
        d.save_screenshot(os.path.join(out, "browser.png"))

        display, left, top = page.frame_box()
        check(display == "block", "no sub-window frame over the picture")
        page.at(FRAME_MIDDLE).click_and_hold().move_by_offset(40, 20).release().perform()
        page.wait("the frame dragged by (40, 20)", lambda: page.frame_box()[1:] == [left + 40, top + 20])
        page.middle_click(FRAME_MIDDLE)
        page.wait("R0 out of the zoomed view", lambda: page.pixel(R0_BIT0) != GREEN)
        page.at(FRAME_MIDDLE).context_click().perform()
        page.wait("the whole schematic again", lambda: page.pixel(R0_BIT0) == GREEN)

        d.find_element(By.CSS_SELECTOR, "button[data-f='10']").click()
        code = run.process.wait(10)
        check(code == 0, f"exit code {code}")
        check(not any("Warning" in line or "Fatal" in line for line in run.lines), "diagnostics in the run")
    finally:
        d.quit()
        run.kill()
        subprocess.run(["rm", "-rf", profile])
        with open(os.path.join(out, "datapath.log"), "w") as log:
            log.write("\n".join(run.lines[-50:]) + "\n")
        if os.path.exists(os.path.join(out, "now.png")):
            os.remove(os.path.join(out, "now.png"))
    print("pageTest: passed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
