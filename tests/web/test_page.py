"""The web edition played in headless Chromium as a player plays it, checked
against the desktop program built beside it: the same gestures save the same
bytes, a refused file gets the desktop's text and leaves the sheet alone, the
report is appended, downloaded and printed, the character survives a reload
and the network going away, and the page holds up on a phone, under axe-core
and from the keyboard alone.

Environment: ZELMOR_SITE_URL (the served site), ZELMOR_NATIVE (the desktop
program), ZELMOR_ENGINE_SCRIPT (the native engine's script runner), ZELMOR_AXE
(axe.min.js), ZELMOR_SCREENSHOTS (a folder for the page's pictures)."""

import os
import random
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

from browser import Browser

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
NATIVE = os.environ.get("ZELMOR_NATIVE", str(ROOT / "build/src/app/zelmor"))
ENGINE_SCRIPT = os.environ.get("ZELMOR_ENGINE_SCRIPT", str(ROOT / "build/tests/engine/engine_script"))
AXE = os.environ.get("ZELMOR_AXE", str(HERE / "node_modules/axe-core/axe.min.js"))
SCREENSHOTS = os.environ.get("ZELMOR_SCREENSHOTS")
CAP = 1 << 20


def native_answer(gestures, last):
    """The native engine's answer to its last command after the gestures (as
    play() returns them): its text and the bytes that come with it."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as script:
        script.write("\n".join(["new", *gestures, last]) + "\n")
        script.flush()
        out = subprocess.run([ENGINE_SCRIPT, script.name], check=True, capture_output=True).stdout
    answer = out.decode("utf-8").splitlines()[-1]
    assert answer.startswith(last.split()[0] + ": "), answer
    text, data = answer.split(": ", 1)[1].rsplit(" ", 1)
    return text, bytes.fromhex(data)


def native_save(gestures):
    """The bytes the native engine saves after the gestures."""
    return native_answer(gestures, "save")[1]


def native_report_lines(gestures):
    """The report's lines from the native engine after the gestures, as a file holds them."""
    data = native_answer(gestures, f"report {hexed('1.1.2000')} {hexed('00:00:00')}")[1]
    return data.decode("cp1250").split("\r\n")[:-1]


def undated(lines):
    """A report's lines but for the date and time, which each program writes as
    its user's settings say."""
    return [line for line in lines if not line.startswith("Data: ")]


def hexed(text):
    return text.encode("utf-8").hex()


def native_refusal(name, content):
    """What the desktop program says of a character file, without its file name."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / name).write_bytes(content)
        run = subprocess.run([os.path.abspath(NATIVE), "--raport", name], cwd=folder, capture_output=True,
                             env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        assert run.returncode != 0, "the desktop program took the file"
        text = run.stderr.decode("utf-8").rstrip("\n")
        return text[len(name) + 2:]


def play(browser, script):
    """Runs a gesture script in the page as a player would; returns the
    gestures the page made, as the native engine's script runner takes them."""
    made = []
    for line in script:
        word, *args = line.split("\t")
        if word == "step":
            browser.step(args[0], args[1] == "1")
            made.append(f"step {args[0]} {'up' if args[1] == '1' else 'down'}")
        elif word == "type":
            text = args[1] if len(args) > 1 else ""
            if not browser.by_id(args[0]).is_enabled():
                continue
            browser.type(args[0], text)
            made += [f"type {args[0]} {hexed(text)}", "end"]
        elif word == "tick":
            if browser.by_id("CProfesja").is_selected() != (args[0] == "1"):
                browser.by_id("CProfesja").click()
                made.append(f"tick {args[0]}")
        elif word == "race":
            browser.choose_race(int(args[0]), args[1] == "1")
            made.append(f"race {args[0]} {args[1]}")
        elif word == "notes":
            text = args[0].replace("\\n", "\n")
            if browser.set_notes(text, args[1] == "1"):
                made.append(f"notes {hexed(text)} {args[1]}")
        elif word in ("undo", "redo"):
            browser.press(word)
            made.append(word)
        else:
            raise ValueError(line)
    return made


# The worked example of the desktop's manual: an elf, Siła raised twice,
# Walka bronią taken to 2, a name, notes in the report.
ELF = ["race\t2\t0", "step\tSSila\t1", "step\tSSila\t1", "step\tSWalkabronia\t1", "step\tSWalkabronia\t1",
       "type\tEimie\tJan", "tick\t1", "type\tEProfesja\tŁucznik", "notes\tz lasu\\nłuk długi\t1"]


def random_script(seed, spinners, length=40):
    rng = random.Random(seed)
    names = ["Jan", "Żółć", "Ąę", "Grześ", ""]
    script = []
    for _ in range(length):
        roll = rng.random()
        if roll < 0.6:
            script.append(f"step\t{rng.choice(spinners)}\t{rng.randint(0, 1)}")
        elif roll < 0.68:
            script.append(f"type\t{rng.choice(['Eimie', 'EWiedza1', 'ERasa', 'ESztuka2'])}\t{rng.choice(names)}")
        elif roll < 0.73:
            script.append(f"tick\t{rng.randint(0, 1)}")
        elif roll < 0.8:
            script.append(f"race\t{rng.randint(0, 13)}\t{rng.randint(0, 1)}")
        elif roll < 0.85:
            note = rng.choice(["a", "wiersz\\ndrugi", ""])
            script.append(f"notes\t{note}\t{rng.randint(0, 1)}")
        else:
            script.append(rng.choice(["undo", "redo"]))
    return script


class Page(unittest.TestCase):
    def setUp(self):
        self.browser = Browser()
        self.browser.open()

    def tearDown(self):
        self.browser.close()

    def test_fresh_sheet_saves_as_the_desktop_does(self):
        name, data = self.browser.save()
        self.assertEqual(name, "Anonim-Czysta postać.tmr")
        self.assertEqual(data, native_save([]))
        self.assertEqual(data.count(b"\r\n"), 399)

    def test_worked_example_saves_the_same_bytes(self):
        made = play(self.browser, ELF)
        name, data = self.browser.save()
        self.assertEqual(name, "Jan-Elf.tmr")
        self.assertEqual(data, native_save(made))

    def test_random_gestures_save_the_same_bytes(self):
        spinners = self.browser.js("return [...document.querySelectorAll('[data-spinner]')].map(e => e.dataset.spinner)")
        for seed in (1, 2):
            with self.subTest(seed=seed):
                self.browser.js("localStorage.clear()")
                self.browser.reload()
                made = play(self.browser, random_script(seed, spinners))
                self.assertEqual(self.browser.save()[1], native_save(made))

    def test_refused_files_leave_the_sheet_and_say_why(self):
        play(self.browser, ["step\tSKondycja\t1", "type\tEimie\tOla"])
        before_state = self.browser.state()
        before = self.browser.save()[1]
        cases = [
            ("pusty.tmr", b""),
            ("abc.tmr", b"abc\r\n"),
            ("binarny.tmr", bytes(range(256)) * 4),
            ("zle-cp1250.tmr", before.replace("Ola".encode(), b"O\x81a")[: len(before) // 2]),
            ("za-duzy.tmr", b"1\r\n" * (CAP // 3 + 1)),
        ]
        for way in ("pick", "drop"):
            for name, content in cases:
                with self.subTest(way=way, file=name):
                    expected = native_refusal(name, content)
                    if way == "pick":
                        with tempfile.TemporaryDirectory() as folder:
                            path = Path(folder) / name
                            path.write_bytes(content)
                            self.browser.pick_file(path)
                            self.browser.wait(lambda: self.browser.message() is not None)
                    else:
                        self.browser.drop_file(name, content)
                        self.browser.wait(lambda: self.browser.message() is not None)
                    self.assertEqual(self.browser.message(), expected)
                    self.browser.wait(lambda: self.browser.spoken() == expected)
                    self.browser.close_message()
                    self.assertEqual(self.browser.state(), before_state)
                    self.assertEqual(self.browser.save()[1], before)
        # Nor is the kept character replaced: a reload brings the sheet back.
        self.browser.reload()
        self.assertEqual(self.browser.state(), before_state)

    def test_a_file_dropped_or_picked_loads(self):
        play(self.browser, ELF)
        saved = self.browser.save()[1]
        self.browser.press("BitBtn1")
        self.browser.by_id("race-ok").click()  # the pure character again
        self.assertNotEqual(self.browser.save()[1], saved)
        self.browser.drop_file("Jan-Elf.TMR", saved)
        self.browser.wait(lambda: self.browser.text("Eimie") == "Jan")
        # The budgets are said at the next frame after the sheet is drawn.
        self.browser.wait(lambda: "Pozostało" in self.browser.spoken())
        # A load locks the profession box, as the desktop's does.
        self.assertFalse(self.browser.by_id("CProfesja").is_selected())

    def test_report_is_appended_after_the_files_old_content(self):
        made = play(self.browser, ELF)
        old = "Stary wpis\r\n".encode("cp1250")
        self.browser.give_fake_file("Jan-Elf.txt", old)
        self.browser.press("Gzapisz")
        self.browser.wait(lambda: self.browser.message() is not None)
        self.assertEqual(self.browser.message(), "Zapis został dodany do pliku.")
        self.browser.close_message()
        self.browser.press("Gzapisz")
        self.browser.wait(lambda: self.browser.message() is not None)
        written = self.browser.fake_file("Jan-Elf.txt")
        self.assertTrue(written.startswith(old))
        lines = written[len(old):].decode("cp1250").split("\r\n")
        self.assertEqual(lines.pop(), "")
        expected = native_report_lines(made)
        self.assertEqual(undated(lines), undated(expected + expected))
        self.assertEqual(len(lines), 2 * len(expected))

    def test_print_holds_the_sheet_and_the_report(self):
        made = play(self.browser, ELF)
        # The button asks the browser's print dialog, which waits for a person:
        # the test counts the asking and prints as the dialog would.
        self.browser.js("window.print = () => { window.__printed = (window.__printed || 0) + 1; }")
        self.browser.press("GDrukuj")
        self.assertEqual(self.browser.js("return window.__printed"), 1)
        pdf = self.browser.cdp("Page.printToPDF", {"printBackground": True})["data"]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "druk.pdf"
            import base64
            path.write_bytes(base64.b64decode(pdf))
            text = subprocess.run(["pdftotext", "-layout", str(path), "-"], check=True,
                                  capture_output=True).stdout.decode("utf-8")
        # Every line of the report with words in it, after the sheet; the rules
        # are broken at the paper's edge, as the window's printer breaks them.
        sheet_end = text.index("Wiedza o ...")
        for line in undated(native_report_lines(made)):
            if any(ch.isalpha() for ch in line):
                self.assertIn(line.strip(), text[sheet_end:])
        self.assertIn("Kondycja", text)

    maxDiff = None

    def test_reload_and_offline_bring_the_character_back(self):
        """The character comes back as its file holds it, with the profession box
        as it was; the derived boxes show what a load of that file shows."""
        play(self.browser, ELF)
        saved = self.browser.save()[1]
        state = self.browser.state()
        self.browser.reload()
        self.assertEqual(self.browser.save()[1], saved)
        self.assertTrue(self.browser.by_id("CProfesja").is_selected())
        # What came back is where the history starts: nothing to undo.
        self.assertFalse(self.browser.by_id("undo").is_enabled())
        spinners = {k: v for k, v in state.items() if self.browser.js(
            "return !!document.querySelector(`[data-spinner='${arguments[0]}']`)", k)}
        self.assertEqual({k: self.browser.state()[k] for k in spinners}, spinners)
        self.browser.wait(lambda: self.browser.js("return !!navigator.serviceWorker.controller"))
        self.browser.cdp("Network.enable")
        self.browser.cdp("Network.emulateNetworkConditions",
                         {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.browser.reload()
        self.assertEqual(self.browser.save()[1], saved)
        self.browser.step("SKondycja", True)
        self.assertEqual(self.browser.value("SKondycja"), int(state["SKondycja"]) + 1)

    def test_only_its_own_files_and_no_console_error(self):
        play(self.browser, ELF)
        origins = self.browser.js(
            "return [...new Set(performance.getEntriesByType('resource').map(e => new URL(e.name).origin))]")
        self.assertLessEqual(set(origins), {self.browser.js("return location.origin")})
        self.assertEqual(self.browser.console_errors(), [])
        policy = self.browser.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval';", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("'unsafe-eval'", policy)
        self.assertEqual(self.browser.js("return document.querySelectorAll('script:not([src])').length"), 0)

    def test_a_megabyte_pasted_is_capped_as_the_window_caps_it(self):
        b = self.browser
        pasted = "Żółw " * (1 << 18)
        kept = pasted[:32767]  # what a line edit of the window takes
        for box in ("Eimie", "EWiedza1"):
            with self.subTest(box=box):
                b.by_id(box).click()
                b.by_id(box).send_keys(Keys.CONTROL, "a")
                b.cdp("Input.insertText", {"text": pasted})
                self.assertEqual(b.text(box), kept)
                b.by_id(box).send_keys(Keys.TAB)
        name, data = b.save()
        self.assertLess(len(data), 1 << 20)
        self.assertEqual(data, native_save([f"type Eimie {hexed(kept)}", "end",
                                            f"type EWiedza1 {hexed(kept)}", "end"]))
        b.step("SSila", True)  # and the page still answers
        self.assertEqual(b.value("SSila"), 2)

    def test_chromium_can_install_it(self):
        self.browser.wait(lambda: self.browser.js("return !!navigator.serviceWorker.controller"))
        errors = self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        manifest = self.browser.cdp("Page.getAppManifest")
        self.assertEqual(manifest.get("errors", []), [])

    def test_keyboard_alone_plays_the_sheet(self):
        b = self.browser
        body = b.driver.find_element(By.TAG_NAME, "body")
        body.click()
        reached = []
        for _ in range(200):
            ActionChains(b.driver).send_keys(Keys.TAB).perform()
            focused = b.js("const e = document.activeElement; return e.id || e.dataset.spinner || e.tagName")
            reached.append(focused)
            if focused == "Gzapisz":
                break
        for control in ("Eimie", "TKondycja", "EWiedza1", "TWiedza1", "CProfesja", "BitBtn1", "BSave", "Gzapisz"):
            self.assertIn(control, reached)
        b.spin("SSila").click()
        before = b.value("SSila")
        ActionChains(b.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(b.value("SSila"), before + 1)
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(b.value("SSila"), before)
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
        self.assertEqual(b.value("SSila"), before + 1)
        # The race chooser by keys: open, a row down, Enter.
        b.by_id("BitBtn1").send_keys(Keys.ENTER)
        b.wait(lambda: b.js("return document.getElementById('race-dialog').open"))
        self.assertEqual(b.js("return document.activeElement.id"), "wrasy")
        ActionChains(b.driver).send_keys(Keys.HOME).send_keys(Keys.ARROW_DOWN).send_keys(Keys.ENTER).perform()
        b.wait(lambda: not b.js("return document.getElementById('race-dialog').open"))
        self.assertEqual(b.text("ERasa"), b.js("return document.getElementById('wrasy').options[1].textContent"))
        # A visible focus: the outline is drawn.
        b.spin("SSila").send_keys(Keys.ARROW_UP)
        self.assertNotEqual(b.js("return getComputedStyle(document.activeElement).outlineStyle"), "none")

    def test_spinners_say_what_the_window_says(self):
        b = self.browser
        spin = b.spin("SKondycja")
        self.assertEqual(spin.get_attribute("aria-label"), b.js("return document.getElementById('TKondycja').getAttribute('aria-label')"))
        for attribute in ("aria-valuenow", "aria-valuemin", "aria-valuemax"):
            self.assertIsNotNone(spin.get_attribute(attribute))
        b.step("SKondycja", True)
        b.wait(lambda: "Pozostało" in b.spoken())
        for _ in range(12):
            b.step("SKondycja", True)
        b.wait(lambda: "maksimum" in b.spoken())

    def test_small_windows_hold_the_windows_texts(self):
        b = self.browser
        inner = "return document.getElementById(arguments[0]).innerText"
        b.press("BitBtn1")
        self.assertEqual(b.js(inner, "race-title"), "Wybór Rasy")
        self.assertEqual(b.js(inner, "race-prompt"), "Wybierz rasę swojego bohatera")
        self.assertEqual(b.js(inner, "CZezwalaj-text"), "Zezwalaj na wartości powyżej 4")
        b.by_id("race-cancel").click()
        b.press("Binfo")
        self.assertEqual(b.js(inner, "notes-title"), "Dodatkowe Informacje")
        self.assertEqual(b.by_id("MInfo").get_attribute("aria-label"), "Dodatkowe informacje")
        self.assertEqual(b.js(inner, "CDolacz-text"), "Dołącz do pliku/wydruku")
        b.by_id("notes-ok").click()
        b.press("Boprog")
        version = subprocess.run([NATIVE, "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
        self.assertEqual(b.js(inner, "about-title"), "O programie")
        captions = b.js(inner, "about-captions").split("\n")
        self.assertEqual([line for line in captions if line],
                         ["Program", "Tarvin: Mirolta", "Zelmor", "Wersja: " + version, "Autor:", "Zespół Zelmora",
                          "autor@example.org", "WWW", "Strona programu", "Strona gry"])
        links = b.js("return [...document.querySelectorAll('#about-captions a')].map(a => a.getAttribute('href'))")
        self.assertEqual(links, ["mailto:autor@example.org", "https://example.org", "https://example.net"])
        self.assertIn("jest programem typu", b.js(inner, "about-memo"))


class Icon(unittest.TestCase):
    def test_the_page_carries_the_programs_own_icon(self):
        """web/icons is what the program's icon tool drew; a changed icon is copied again."""
        drawn = ROOT / "build/dist/icons/files/hicolor"
        for page, program in (("zelmor.svg", "scalable/apps/pl.tarvin.zelmor.svg"),
                              ("zelmor-32.png", "32x32/apps/pl.tarvin.zelmor.png"),
                              ("zelmor-256.png", "256x256/apps/pl.tarvin.zelmor.png")):
            with self.subTest(icon=page):
                self.assertEqual((ROOT / "web/icons" / page).read_bytes(), (drawn / program).read_bytes())


class Phone(unittest.TestCase):
    def setUp(self):
        self.browser = Browser(width=360, height=740)
        self.browser.cdp("Emulation.setDeviceMetricsOverride",
                         {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
        self.browser.open()

    def tearDown(self):
        self.browser.close()

    def test_one_column_without_sideways_scroll_and_large_targets(self):
        b = self.browser
        self.assertLessEqual(b.js("return document.scrollingElement.scrollWidth"), 360)
        small = b.js("""
            const out = [];
            for (const e of document.querySelectorAll('button, input, select, textarea, [role=spinbutton], a')) {
              if (e.closest('dialog') || e.type === 'file') continue;
              const t = e.type === 'checkbox' ? e.closest('label') : e;
              if (e.tabIndex < 0 && e.readOnly) continue;
              const r = t.getBoundingClientRect();
              if (r.width === 0 && r.height === 0) continue;
              if (r.width < 44 || r.height < 44) out.push(`${e.id || e.dataset.spinner}: ${r.width}x${r.height}`);
            }
            return out;""")
        self.assertEqual(small, [])
        columns = b.js("return getComputedStyle(document.getElementById('sheet')).gridTemplateColumns.split(' ').length")
        self.assertEqual(columns, 1)
        b.step("SKondycja", True)
        self.assertEqual(b.value("SKondycja"), 2)


class Accessibility(unittest.TestCase):
    def run_axe(self, browser):
        browser.js(Path(AXE).read_text(encoding="utf-8"))
        result = browser.js_async("""const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']}).then(r => done(r.violations.map(v => v.id + ': ' +
              v.nodes.map(n => n.target.join(' ')).slice(0, 5).join(', '))));""")
        return result

    def test_axe_finds_nothing_on_desktop_and_phone(self):
        for width, height in ((1280, 900), (360, 740)):
            with self.subTest(width=width):
                browser = Browser(width=width, height=height)
                try:
                    browser.open()
                    self.assertEqual(self.run_axe(browser), [])
                    for dialog in ("BitBtn1", "Binfo", "Boprog"):
                        browser.press(dialog)
                        self.assertEqual(self.run_axe(browser), [], dialog)
                        ActionChains(browser.driver).send_keys(Keys.ESCAPE).perform()
                    if SCREENSHOTS:
                        Path(SCREENSHOTS).mkdir(parents=True, exist_ok=True)
                        browser.js("localStorage.clear()")
                        browser.reload()
                        play(browser, ELF)
                        browser.js("document.activeElement.blur(); window.scrollTo(0, 0)")
                        full = browser.js("return document.documentElement.scrollHeight")
                        browser.driver.set_window_size(width, min(full + 140, 2400))
                        browser.driver.save_screenshot(str(Path(SCREENSHOTS) / f"web-{width}.png"))
                finally:
                    browser.close()


class Downloads(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zelmor-downloads-")
        self.browser = Browser(picker=False, downloads=self.folder)
        self.browser.open()

    def tearDown(self):
        self.browser.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_save_and_report_download_without_a_picker(self):
        made = play(self.browser, ELF)
        self.browser.press("BSave")
        data = self.browser.wait_download("Jan-Elf.tmr")
        self.assertEqual(data, native_save(made))
        self.browser.press("Gzapisz")
        report = self.browser.wait_download("Jan-Elf.txt").decode("cp1250").split("\r\n")
        self.assertEqual(report.pop(), "")
        self.assertEqual(undated(report), undated(native_report_lines(made)))
        self.assertIsNone(self.browser.message())


if __name__ == "__main__":
    unittest.main(verbosity=2)
