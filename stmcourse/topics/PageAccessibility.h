#pragma once
// What a screen reader finds in a topic window: the window with its caption, the page
// tabs as page tabs ("Страница N", the chosen one selected, described by what its page
// opens with, its first text block, so that choosing a page says it), and on each page its blocks
// in reading order (top to bottom, then left to right): every text block with its whole
// text, every picture with the subject it shows, every caption with its text.

class QAbstractButton;

// Installs the accessibility interfaces of the topic windows; once is enough, later
// calls do nothing. The topic windows call it before they build their pages.
void InstallTopicAccessibility();

// Tells the screen reader that `tab` was chosen or left (its selected state changed).
void NotifyTabSelection(QAbstractButton* tab);
