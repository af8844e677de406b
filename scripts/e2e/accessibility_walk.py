"""Walks the real window as assistive technology sees it, over AT-SPI.

    accessibility_walk.py PROGRAM WINDOW_PROBE en|zh SCREENSHOT.png

Run inside a D-Bus session of its own on an X display of its own
(accessibility_e2e.sh sets both up). Starts PROGRAM in the language asked
for, shows every page by pressing its navigation button through the
button's accessible action, and fails on any interactive control without a
name, on an LCD that is not a named picture, and on names in the other
language. On the Voltaro page it presses "Fun4" through its action and
waits for the LCD's description to tell the settings menu; then it moves the
keyboard focus with Tab, checks that it lands on a named key and takes a
screenshot of the window with the key's focus mark. Runs the program in the
screenshot's folder.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15.0

PAGES = ["Welcome", "Voltaro", "Shuntex", "Clipora", "Corvane", "Solvane", "Calidor"]
NAV = {
    "en": ["!Welcome!", "Voltaro", "Shuntex", "Clipora", "Corvane", "Solvane", "Calidor"],
    "zh": ["欢迎使用", "Voltaro电源", "Shuntex", "mini电源", "Corvane", "智能焊台", "热风焊枪"],
}
TEXTS = {
    "en": {
        "window": ["Update device firmware", "Minimise", "Close", "Exit APP"],
        "lcd": "{} screen",
        "knob": ["Knob 1, turn left", "Knob 1, press", "Knob 1, turn right"],
        "menu": "Settings menu",
        "solvane": ["Key F1", "Key F6"],
    },
    "zh": {
        "window": ["更新设备固件", "最小化", "关闭", "退出应用"],
        "lcd": "{} 屏幕",
        "knob": ["旋钮 1，向左转", "旋钮 1，按下", "旋钮 1，向右转"],
        "menu": "设置菜单",
        "solvane": ["按键 F1", "按键 F6"],
    },
}
LOCALES = {"en": "en_US.UTF-8", "zh": "zh_CN.UTF-8"}

# What a user can operate; each must say what it is.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LINK, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
}


class Failure(Exception):
    pass


def wait_for(what, test):
    deadline = time.monotonic() + TIMEOUT
    while True:
        # Delivers the events listened for.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = test()
        except Exception:  # the tree changes under a walk while a page appears
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_nodes(node, path=()):
    """Every showing node under `node`, with the roles and names leading to it."""
    for child in node:
        if child is None or not showing(child):
            continue
        here = path + (f"{child.getRoleName()} '{child.name}'",)
        yield child, here
        yield from shown_nodes(child, here)


def find_app():
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Korvantis":
                return app
        return None
    return wait_for("the program on the accessibility bus", look)


def window_of(app):
    return wait_for("the main window", lambda: next(c for c in app if c.name == "Korvantis"))


def find(window, role, name):
    for node, _ in shown_nodes(window):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    raise Failure(f"'{node.name}' has no press action")


def lcd_of(window, page, texts):
    name = texts["lcd"].format(page)
    return find(window, pyatspi.ROLE_IMAGE, name)


def check_page(window, page, language):
    """Problems with the names on the page shown, as text lines."""
    texts = TEXTS[language]
    problems = []
    pictures = []
    names = set()
    for node, path in shown_nodes(window):
        role = node.getRole()
        names.add(node.name)
        if role in INTERACTIVE and not node.name.strip():
            problems.append("unnamed control: " + " > ".join(path))
        if role == pyatspi.ROLE_IMAGE:
            pictures.append(node)
            if not node.name.strip():
                problems.append("unnamed picture: " + " > ".join(path))
    for name in texts["window"]:
        if name not in names:
            problems.append(f"no control named '{name}'")
    if page != "Welcome":
        lcd_name = texts["lcd"].format(page)
        if [p.name for p in pictures] != [lcd_name]:
            problems.append(f"expected one picture '{lcd_name}', found {[p.name for p in pictures]}")
        elif not pictures[0].description:
            problems.append(f"'{lcd_name}' does not say which screen it shows")
    if page in ("Voltaro", "Calidor", "Shuntex", "Corvane"):
        problems += [f"no knob part named '{n}'" for n in texts["knob"] if n not in names]
    if page == "Solvane":
        problems += [f"no key named '{n}'" for n in texts["solvane"] if n not in names]
    return problems


def show_page(window, index, language):
    page = PAGES[index]
    press(wait_for(f"the '{NAV[language][index]}' button",
                   lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, NAV[language][index])))
    if page == "Welcome":
        wait_for("the welcome page", lambda: not any(
            n.getRole() == pyatspi.ROLE_IMAGE for n, _ in shown_nodes(window)))
    else:
        # Shown once its LCD is, and the task has entered its first screen.
        def lcd_tells_screen():
            lcd = lcd_of(window, page, TEXTS[language])
            return lcd is not None and lcd.description
        wait_for(f"the {page} LCD", lcd_tells_screen)


def key_changes_lcd(window, language):
    texts = TEXTS[language]
    lcd = lcd_of(window, "Voltaro", texts)
    before = lcd.description
    if before == texts["menu"]:
        raise Failure("the Voltaro starts in its settings menu")
    # The screen is named as it is entered; keys that come before it has
    # drawn itself are dropped.
    time.sleep(0.5)
    # A screen reader learns of the change from the event, not by asking.
    told = []
    def listen(event):
        if event.source.name == lcd.name:
            told.append(event.source.description)
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Fun4"))
    wait_for(f"the Voltaro LCD to tell it shows '{texts['menu']}' after Fun4", lambda: texts["menu"] in told)
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-description")
    return before


def focused(window):
    for node, _ in shown_nodes(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def tab_to_key(window):
    """Tab from the page shown; the focus must land on a named key of it."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Korvantis$",
                    "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "Tab"], check=True)

    def named_key():
        node = focused(window)
        return node if node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name else None
    return wait_for("the keyboard focus on a named key", named_key)


def main():
    program, probe, language, shot = sys.argv[1:5]
    env = dict(os.environ, LANG=LOCALES[language], LC_ALL=LOCALES[language],
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program], env=env, cwd=os.path.dirname(shot))
    started = time.monotonic()
    try:
        window = window_of(find_app())
        problems = []
        for index in [1, 2, 3, 4, 5, 6, 0]:
            show_page(window, index, language)
            problems += [f"{PAGES[index]}: {p}" for p in check_page(window, PAGES[index], language)]
        if problems:
            raise Failure("\n  ".join(["names missing:"] + problems))
        show_page(window, 1, language)
        before = key_changes_lcd(window, language)
        print(f"  {language}: every page named; Fun4 turned the Voltaro LCD from '{before}' to "
              f"'{TEXTS[language]['menu']}'")
        key = tab_to_key(window)
        subprocess.run([probe, "shot", shot], check=True)
        print(f"  {language}: Tab moved the focus to '{key.name}'; {time.monotonic() - started:.1f} s in all")
    except Failure as failure:
        print(f"accessibility_e2e ({language}): {failure}", file=sys.stderr)
        return 1
    finally:
        app_process.kill()
        app_process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
