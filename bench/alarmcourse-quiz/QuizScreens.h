#pragma once
// The two programs of the quiz switch benchmark, each run in a process of its own
// and driven from outside (bench/probe/DrivenChild.h): they report the rectangle of
// the questions ("probe") and of the buttons "Далее" ("forward") and "Назад" ("back"),
// then "ready", and end when their input closes.
//   the lab: its quiz screen at question 1 of a test of a fixed seed, after its
//            document page has been shown once (its browser started);
//   the bare panel: a full-screen window holding a panel of the same size and font
//            with the same kinds of controls made once, whose buttons only set the
//            texts of the labels and of the answer controls the question needs and
//            show those (the same ten questions).
// Built for Linux and for Windows (run there under Wine).

int RunQuizLab(int argc, char** argv);
int RunQuizBare(int argc, char** argv);
