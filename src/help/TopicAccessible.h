#pragma once

class QTextBrowser;

namespace help {

// What a screen reader is told of a help topic: the topic's text, read through the text
// interface, and each of its links as a child of role link, named by its words, that has the
// focus while Tab has it selected (Tab and Shift+Tab go from link to link). Qt's own interface
// reads the topic as one label and keeps the links to itself.
void exposeTopicLinks(QTextBrowser* topic);

} // namespace help
