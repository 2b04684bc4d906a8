"""Debian's headless Chromium under chromedriver, driving the web edition as a
player does: clicks, keys, files picked and dropped. The File System Access
save picker is replaced before the page's scripts run by one that keeps its
files in the page (fake_file_picker.js), so that a test reads what was
written and gives a file old content."""

import base64
import json
import os
import shutil
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HERE = Path(__file__).resolve().parent
FAKE_PICKER = (HERE / "fake_file_picker.js").read_text(encoding="utf-8")
SITE_URL = os.environ.get("ZELMOR_SITE_URL", "http://127.0.0.1:8000/")


class Browser:
    def __init__(self, width=1280, height=900, picker=True, downloads=None, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="zelmor-chromium-")
        self.own_profile = profile is None
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-features=Translate,MediaRouter", f"--user-data-dir={self.profile}",
                     f"--window-size={width},{height}", "--lang=pl-PL", "--force-device-scale-factor=1"):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(30)
        if picker:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_PICKER})
        else:
            # A browser without the picker: the page falls back to downloads.
            self.cdp("Page.addScriptToEvaluateOnNewDocument",
                     {"source": "delete window.showSaveFilePicker; delete Window.prototype.showSaveFilePicker;"})
        self.downloads = downloads
        if downloads:
            self.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads),
                                                     "eventsEnabled": True})

    # --- the browser -----------------------------------------------------

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def open(self, url=SITE_URL):
        self.driver.get(url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self, timeout=20):
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def wait(self, condition, timeout=10):
        return WebDriverWait(self.driver, timeout).until(lambda d: condition())

    def close(self):
        self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def by_id(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    # --- the sheet -------------------------------------------------------

    def value(self, spinner):
        return int(self.by_id(f"{spinner}-more").find_element(By.XPATH, "..").find_element(
            By.CSS_SELECTOR, "[role=spinbutton]").get_attribute("aria-valuenow"))

    def spin(self, spinner):
        return self.driver.find_element(By.CSS_SELECTOR, f'[data-spinner="{spinner}"]')

    def step(self, spinner, up):
        self.by_id(f"{spinner}-{'more' if up else 'less'}").click()

    def type(self, box, text):
        field = self.by_id(box)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)
        field.send_keys(Keys.TAB)

    def text(self, box):
        return self.by_id(box).get_attribute("value")

    def press(self, button):
        self.by_id(button).click()

    def spoken(self):
        return self.js("return document.getElementById('spoken').textContent")

    def state(self):
        """The sheet as the page shows it: every spinner, text box and counter."""
        return self.js("""
            const out = {};
            for (const e of document.querySelectorAll('[role=spinbutton]')) out[e.dataset.spinner] = e.getAttribute('aria-valuenow');
            for (const e of document.querySelectorAll('#sheet input[type=text]')) out[e.id] = e.value + (e.classList.contains('overspent') ? ' (red)' : '');
            for (const e of document.querySelectorAll('#sheet .flag')) out[e.id] = e.hidden ? '' : e.textContent;
            out.CProfesja = document.getElementById('CProfesja').checked;
            return out;""")

    def choose_race(self, row, above4=False):
        self.press("BitBtn1")
        self.js("document.getElementById('wrasy').selectedIndex = arguments[0];", row)
        box = self.by_id("CZezwalaj")
        if box.is_selected() != above4:
            box.click()
        self.by_id("race-ok").click()

    def set_notes(self, text, in_report):
        """The notes window filled and closed; whether that changed the notes."""
        self.press("Binfo")
        before = self.js("return [document.getElementById('MInfo').value, document.getElementById('CDolacz').checked]")
        memo = self.by_id("MInfo")
        memo.send_keys(Keys.CONTROL, "a")
        memo.send_keys(Keys.DELETE)
        if text:
            memo.send_keys(text)
        box = self.by_id("CDolacz")
        if box.is_selected() != in_report:
            box.click()
        after = self.js("return [document.getElementById('MInfo').value, document.getElementById('CDolacz').checked]")
        self.by_id("notes-ok").click()
        return after != before

    def message(self):
        """The message box's text while it is open, else None."""
        return self.js("""const d = document.getElementById('message-dialog');
                          return d.open ? document.getElementById('message-text').textContent : null;""")

    def close_message(self):
        self.by_id("message-ok").click()

    # --- files -----------------------------------------------------------

    def fake_file(self, name):
        data = self.js("""const f = window.__fakeFiles[arguments[0]];
                          if (!f) return null;
                          let s = ''; for (const b of f) s += String.fromCharCode(b); return btoa(s);""", name)
        return None if data is None else base64.b64decode(data)

    def give_fake_file(self, name, content):
        self.js("""const s = atob(arguments[1]); const b = new Uint8Array(s.length);
                   for (let i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
                   window.__fakeFiles[arguments[0]] = b;""", name, base64.b64encode(content).decode())

    def save(self):
        """Zapisz through the picker: the name proposed and the bytes written."""
        calls = self.js("return window.__pickerCalls.length")
        self.press("BSave")
        self.wait(lambda: self.js("return window.__pickerCalls.length") > calls)
        name = self.js("return window.__pickerCalls.at(-1).suggestedName")
        self.wait(lambda: self.fake_file(name) is not None)
        return name, self.fake_file(name)

    def pick_file(self, path):
        """Wczytaj: the file chosen in the browser's file picker."""
        self.driver.find_element(By.ID, "pick-file").send_keys(str(path))

    def drop_file(self, name, content):
        """A file dropped on the sheet, as the browser hands a drop to the page."""
        self.js("""const s = atob(arguments[1]); const b = new Uint8Array(s.length);
                   for (let i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
                   const data = new DataTransfer();
                   data.items.add(new File([b], arguments[0]));
                   const target = document.getElementById('sheet');
                   for (const type of ['dragenter', 'dragover', 'drop'])
                     target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: data}));""",
                name, base64.b64encode(content).decode())

    def wait_download(self, name, timeout=15):
        path = Path(self.downloads) / name
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if path.exists() and not Path(str(path) + ".crdownload").exists():
                return path.read_bytes()
            time.sleep(0.1)
        raise TimeoutException(f"no download {name}")

    def console_errors(self):
        return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
