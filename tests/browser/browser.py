# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real browser for the tests, driven through Selenium: Debian's headless
Chromium, WebKitGTK (the engine family of Safari) through its WebDriver,
on the X display the caller provides, or headless Firefox ESR through
WebDriver BiDi (bidi.py, answering as Selenium's driver does). Run with
Debian's /usr/bin/python3, which sees python3-selenium."""

import atexit
import contextlib
import os
import shutil
import tempfile

import bidi

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

ENGINES = ("chromium", "webkitgtk", "firefox")


def missing(engine="chromium"):
    """What is missing to run `engine` here, or None."""
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "python3-selenium is not installed"
    if engine == "firefox":
        return None if bidi.FIREFOX else "firefox-esr is not installed"
    needed = {"chromium": (CHROMIUM, CHROMEDRIVER), "webkitgtk": (WEBKIT_DRIVER, MINIBROWSER)}[engine]
    for path in needed:
        if not shutil.which(path):
            return f"{path} is not installed"
    if engine == "webkitgtk" and not os.environ.get("DISPLAY"):
        return "WebKitGTK needs an X display (run under xvfb-run)"
    return None


def start(engine="chromium", **settings):
    """The browser `engine` (see ENGINES), as a context manager."""
    return {"chromium": chromium, "webkitgtk": webkitgtk, "firefox": firefox}[engine](**settings)


# The process's browsers (see shared): those free, by engine and settings,
# and every one started, to quit.
_idle = {}
_started = []


@contextlib.contextmanager
def shared(engine="chromium", **settings):
    """The browser `engine` with `settings` (as start takes them), as a
    context manager: the process's, started at the first call and quit as
    the process ends, for a browser's start costs seconds. On leaving it is
    given back unemulated, its page left open (a blank page loaded here
    after the site would keep WebKitGTK from loading the site into a frame
    on the next blank page), for the next call with the same settings; a
    call while it is in use starts another."""
    lang = settings.pop("lang", None) if engine == "firefox" else None  # set on the page: see firefox
    key = (engine, tuple(sorted(settings.items())))
    idle = _idle.setdefault(key, [])
    if idle:
        driver = idle.pop()
    else:
        started = start(engine, **settings)
        driver = started.__enter__()
        _started.append(started)
    if engine == "firefox":
        driver.set_language(lang)
    try:
        yield driver
    finally:
        try:
            driver.switch_to.default_content()
            if engine == "chromium":
                end_emulation(driver)
        except Exception:  # a browser that no longer answers is only quit, at the end
            pass
        else:
            idle.append(driver)


@atexit.register
def _quit_shared():
    while _started:
        _started.pop().__exit__(None, None, None)


# The narrowest window each browser opens: below it a phone's screen is
# emulated (Chromium) or the page is shown in a frame of that size (WebKitGTK).
# Firefox's viewport is set through BiDi to any size.
NARROWEST = {"chromium": 500, "webkitgtk": 450, "firefox": 0}


def emulate_screen(driver, width, height, scale=2, mobile=True):
    """Chromium shows pages as on a screen `width` x `height` CSS pixels of
    `scale` device pixels each: a phone's (touch, its viewport rules) where
    `mobile`, else a desktop's zoomed to `scale`."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})


def end_emulation(driver):
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


@contextlib.contextmanager
def chromium(lang=None, width=1200, height=900, performance_log=False, minimum_font_size=None, app=None,
             intranet=None):
    """Headless Chromium in a profile of its own, quit on leaving. The
    background-networking switches keep it from calling home: this machine
    has no network beyond loopback, and the tests watch every request.
    minimum_font_size: the user's setting of that name, in CSS pixels.
    app: an address opened as an installed app's window (display-mode
    standalone), on a screen larger than headless Chromium's own 800 x 600.
    intranet: a host name taken for 127.0.0.1, as an intranet server's
    name, whose plain-HTTP pages are no secure context."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="viandor-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for switch in (
        "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
        "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync",
        "--disable-dev-shm-usage", f"--user-data-dir={profile}",
        f"--window-size={width},{height}",
    ):
        options.add_argument(switch)
    prefs = {}
    if lang:
        options.add_argument(f"--lang={lang}")
        prefs["intl.accept_languages"] = lang
    if minimum_font_size:
        prefs["webkit.webprefs.minimum_font_size"] = minimum_font_size
    if prefs:
        options.add_experimental_option("prefs", prefs)
    if app:
        options.add_argument(f"--app={app}")
        options.add_argument("--screen-info={1920x1200}")
    if performance_log:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    if intranet:
        # Nor is https:// tried first: the test's server speaks only HTTP.
        options.add_argument(f"--host-resolver-rules=MAP {intranet} 127.0.0.1")
        options.add_argument("--disable-features=HttpsUpgrades")
    try:
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    except BaseException:
        shutil.rmtree(profile, ignore_errors=True)
        raise
    try:
        if width < NARROWEST["chromium"]:
            emulate_screen(driver, width, height)
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def webkitgtk(lang=None, width=1200, height=900, performance_log=False, minimum_font_size=None, app=None,
              intranet=None):
    """WebKitGTK's MiniBrowser in automation mode (a private session of its
    own), quit on leaving. Its language is the process's, as for any GTK
    program: given through the environment the driver starts with. It keeps
    no performance log, and MiniBrowser has no minimum font size to set nor
    app window, nor a host name of its own to resolve: performance_log is
    ignored, a minimum_font_size, an app or an intranet refused."""
    from selenium import webdriver
    from selenium.webdriver.webkitgtk.options import Options

    del performance_log
    if minimum_font_size:
        raise ValueError("WebKitGTK's MiniBrowser takes no minimum font size")
    if app:
        raise ValueError("WebKitGTK's MiniBrowser opens no app window")
    if intranet:
        raise ValueError("WebKitGTK's MiniBrowser resolves no host name of the test's")
    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    tag = lang or "en-US"
    posix = tag.replace("-", "_") if "-" in tag else f"{tag}_{tag.upper()}"
    saved = {key: os.environ.get(key) for key in ("LANG", "LANGUAGE", "LC_ALL")}
    os.environ.update(LANG=f"{posix}.UTF-8", LANGUAGE=posix, LC_ALL=f"{posix}.UTF-8")
    try:
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
    finally:
        for key, value in saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
    try:
        driver.set_window_size(width, height)
        yield driver
    finally:
        driver.quit()



# Firefox's settings that keep it from calling home (this machine has no
# network beyond loopback, and the tests watch every request) or from
# showing anything of its own over the page.
FIREFOX_QUIET = {
    "app.normandy.enabled": False, "app.update.disabledForTesting": True,
    "browser.newtabpage.enabled": False, "browser.region.network.url": "",
    "browser.safebrowsing.downloads.enabled": False, "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False, "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False, "browser.startup.homepage_override.mstone": "ignore",
    "browser.translations.automaticallyPopup": False,
    "datareporting.healthreport.uploadEnabled": False, "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.update.enabled": False, "media.gmp-manager.updateEnabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
    "services.settings.server": "http://127.0.0.1:9/", "toolkit.telemetry.enabled": False,
}


@contextlib.contextmanager
def firefox(lang=None, width=1200, height=900, performance_log=False, minimum_font_size=None, app=None,
            intranet=None):
    """Headless Firefox in a profile of its own, quit on leaving. Its
    language is the page's, as JavaScript reads it (navigator.language, the
    default locale), set through BiDi and changed at will: one browser
    serves every language. The minimum font size is the user's setting for
    Latin text. It keeps no performance log (ignored) and opens no app
    window (refused). intranet: a host name taken for 127.0.0.1, as for
    Chromium."""
    del performance_log
    if app:
        raise ValueError("Firefox opens no app window")
    prefs = dict(FIREFOX_QUIET)
    if minimum_font_size:
        prefs["font.minimum-size.x-western"] = minimum_font_size
    if intranet:
        prefs.update({"network.dns.localDomains": intranet, "dom.security.https_first": False})
    driver = bidi.Firefox(prefs, width, height)
    try:
        driver.set_language(lang)
        yield driver
    finally:
        driver.quit()
