#!/usr/bin/env python3
"""Both programs read by Orca, keyboard only, as a blind student meets them.

    orca_walk.py --run-dir DIR --topics DIR [--keep] CASE...

CASE is one of the cases below; DIR the folder that holds the run directories
stmcourse/ and alarmcourse/, and --topics the folder of the topic files (t4.topic and
texts/t4.txt). Exits with 77 (skipped) when Orca or what it needs is not installed.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca_session import OrcaSession, SpeechTimeout, missing_tools  # noqa: E402

SKIPPED = 77
MAIN_WINDOW = "Формирование синхронного транспортного модуля STM-1"


def first_paragraphs(topics_dir, topic):
    """Per page of a topic, the first paragraph of its first text block, without the
    blanks that indent it."""
    texts, name = {}, None
    with open(os.path.join(topics_dir, "texts", "t%d.txt" % topic), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            block = re.fullmatch(r"\[(\w+)\]", line)
            if block:
                name = block.group(1)
            elif name and name not in texts and line.strip():
                texts[name] = line.strip()
    pages, page = [], None
    with open(os.path.join(topics_dir, "t%d.topic" % topic), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) >= 2 and words[0] == "page":
                page = None
                pages.append(page)
            elif len(words) >= 2 and words[1] == "text" and pages and pages[-1] is None:
                pages[-1] = texts.get(words[0])
    return pages


def review_page_until(session, wanted, lines=14):
    """Flat review from the top of the window, line by line, until `wanted` is read."""
    session.keys("Insert+KP_Home")
    for _ in range(lines):
        heard = " ".join(session.settle(quiet=0.4))
        if wanted in heard:
            return heard
        session.keys("KP_Page_Up")
    raise SpeechTimeout("flat review never read %r" % wanted)


def start_stmcourse(session, run_dir):
    program = os.path.join(run_dir, "stmcourse")
    session.launch([os.path.join(program, "stmcourse")], cwd=program)
    # The splash hands over to the main window after ten seconds.
    session.expect(MAIN_WINDOW + " frame", timeout=40)
    session.settle()


def case_stmcourse(session, args):
    """Topic 4 pages 1 to 3 by flat review, the entry fields by name, a control-questions
    run to its score."""
    start_stmcourse(session, args.run_dir)
    # Theory index: Tab to the first entry, Down to the fourth, Enter opens it.
    session.keys("Tab", "Down", "Down", "Down", "Return")
    session.expect("4. Формирование транспортного блока TU - 12 frame")
    for number, paragraph in enumerate(first_paragraphs(args.topics, 4)[:3], start=1):
        if number > 1:
            session.keys("ctrl+Tab")
            session.expect("Страница %d page tab" % number)
        heard = review_page_until(session, paragraph[:40])
        print("page %d read: %s" % (number, heard[:80]))
    session.keys("Escape")
    session.expect(MAIN_WINDOW)
    session.settle()

    # Control questions: Ctrl+Tab goes to the next tab, then the three fields, each said
    # with its caption.
    session.keys("ctrl+Tab")
    session.expect("Приступить к тестированию push button")
    session.keys("Tab")
    session.expect("Заполнить поля заново push button")
    for key, caption, text in (("Tab", "Фамилия", "Иванов"), ("Tab", "Группа", "РС-21"),
                               ("Tab", "Номер варианта", "1")):
        session.keys(key)
        session.expect(re.compile(caption + r".* text"))
        session.type(text)
    session.keys("Tab", "Tab", "Return")
    session.expect("Контрольные вопросы frame")
    session.settle()
    # Ten items, each skipped: Tab reaches the next button, Enter presses it, Enter
    # closes the verdict.
    for item in range(1, 11):
        session.keys("Tab")
        for _ in range(6):
            if any("push button" in said for said in session.settle(quiet=0.4)):
                break
            session.keys("Tab")
        session.keys("Return")
        try:
            session.expect("Вы неверно ответили на этот вопрос")
            # The box's button has the keys once it is said; Return before that may go
            # to the test window underneath on a busy machine.
            session.expect("OK push button")
        except SpeechTimeout:
            # On a busy machine Orca may also announce the box by its button alone; the
            # verdict is then read by flat review, as a student would.
            review_page_until(session, "Вы неверно ответили на этот вопрос")
        session.keys("Return")
        session.settle()
    session.keys("Insert+KP_Home")
    heard = " ".join(session.settle())
    for _ in range(10):
        if "правильных ответов на 0" in heard:
            break
        session.keys("KP_Page_Up")
        heard += " " + " ".join(session.settle(quiet=0.4))
    assert "правильных ответов на 0" in heard, "the score was never read: %r" % heard
    print("score read: %s" % heard[-200:])


def first_paragraph(document):
    """The first paragraph of an HTML document of the lab, as text."""
    with open(document, encoding="utf-8") as f:
        html = f.read()
    paragraph = re.search(r"<p>(.*?)</p>", html, re.DOTALL).group(1)
    return " ".join(re.sub(r"<[^>]+>", "", paragraph).split())


def case_alarmcourse(session, args):
    """Theory document 1 of the lab, chosen from the menu, its first paragraph read by
    flat review; the test started from the menu, the identification fields named, the
    first two questions said."""
    program = os.path.join(args.run_dir, "alarmcourse")
    session.launch([os.path.join(program, "alarmcourse")], cwd=program)
    session.expect("Лабораторная frame", timeout=40)
    # The web engine starts once the title page is on screen and makes the window anew.
    session.settle(quiet=3, timeout=30)
    # Alt alone takes the keys to the menu bar; the arrows go to "Теория" and its first
    # document.
    # (Pressed again while the window is still being made anew, which takes the menu
    # bar's keys away before or after "Цель" is said.)
    for attempt in range(5):
        session.keys("Alt_L")
        try:
            session.expect("Цель", timeout=4)
            session.keys("Right")
            session.expect("Теория", timeout=6)
            break
        except SpeechTimeout:
            if attempt == 4:
                raise
            session.keys("Escape")
            session.settle(quiet=2)
    session.keys("Down")
    session.expect(re.compile("Процедура проверки на +чётность BIP"))
    session.keys("Return")
    session.settle(quiet=2)
    session.keys("Tab")
    session.expect("document web")
    wanted = first_paragraph(os.path.join(program, "Теория", "1.html"))[:30]
    heard = review_page_until(session, wanted, lines=20)
    print("document read: %s" % heard[:120])

    # The test from the menu: the identification fields by their captions, then each
    # question said as the focus stays on the forward button.
    session.keys("Alt_L")
    session.expect("Цель")
    session.keys("Right", "Right", "Right")
    session.expect("Тест")
    session.keys("Return")
    session.expect("Идентификация dialog")
    session.expect("Фамилия text")
    for text, then in (("Ivanov", "Имя text"), ("Ivan", "Группа text"),
                       ("RS21", "Ok push button")):
        session.type(text)
        session.keys("Tab")
        session.expect(then)
    session.keys("Return")
    session.expect(re.compile(r"^Вопрос 1\. "))
    session.expect("Пропустить push button")
    session.keys("Return")
    heard = session.expect(re.compile(r"^Вопрос 2\. "))
    print("next question said: %s" % heard[-1][:100])


CASES = {"stmcourse": case_stmcourse, "alarmcourse": case_alarmcourse}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--topics", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the session's folder")
    parser.add_argument("cases", nargs="+", choices=sorted(CASES))
    args = parser.parse_args()
    args.run_dir = os.path.abspath(args.run_dir)
    missing = missing_tools()
    if missing:
        print("Skipped: Orca's session needs the packages: " + " ".join(missing))
        return SKIPPED
    failed = 0
    for name in args.cases:
        with OrcaSession(keep_folder=args.keep) as session:
            try:
                CASES[name](session, args)
                print("%s: passed" % name)
            except (SpeechTimeout, AssertionError) as error:
                failed += 1
                print("%s: FAILED: %s (Orca's log: %s)" % (name, error, session.log))
                session.keep_folder = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
