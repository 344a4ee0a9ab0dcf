#pragma once
// The two programs of the document switch benchmark, each run in a process of its own
// and driven from outside (bench/probe/DrivenChild.h): they report the rectangle of the
// page's upper part ("probe"), where the documents differ, then "ready", and end when
// their input closes. The key F9 gives the document commands of the lab's menu in turn
// (theory 2 to 7, the examples, theory 1 ...).
//   the lab: its title page, idle for a moment after its first document loaded, so
//            that the first key also brings the document page to the front;
//   the bare view: a full-screen view of the program's kind of browser (Qt WebEngine,
//            or Qt Widgets' text browser where no web engine is built, as on Windows)
//            loading the same documents on the same key.
// Built for Linux and for Windows (run there under Wine).

int RunDocumentLab(int argc, char** argv);
int RunDocumentBare(int argc, char** argv);
