#pragma once

#include "model/bounded_line.h"
#include "model/description_bound.h"
#include "model/xml/xml_node_class.h"

#include <QString>

class QTextStream;

// How many entries a reading may add to a tree: every element read and every error entry
// counts. A reader that knows the most its own writer writes stops a document that holds
// more where it first goes past that, instead of building the whole of it.
struct xml_entry_budget {
    explicit xml_entry_budget(qsizetype entries) : left(entries) {}

    qsizetype left;
    bool exceeded = false;  // an entry past the budget was met; the reading stopped there
};

// The unit the reader builds for every element it reads, and the type of a document's
// root (level -1, named "@root").
//
// Reading a document: create the root, keep one current line for the whole document
// (empty, or the first line read beforehand), and call parse(root, stream, line) until it
// returns false; then root.isValid() tells whether the tree holds error entries.
class xml_element_class : public xml_node_class
{
public:
    // Deepest nesting the reader follows: elements nested deeper are read flat at the
    // deepest level and marked with an "@error" leaf, so a crafted file cannot exhaust the
    // stack.
    static constexpr int MaxDepth = 64;
    // Longest line the reader takes, in characters; the rest of a longer line is dropped
    // and marked with an "@error" leaf.
    static constexpr int MaxLineLength = int(bounded_line::MaxLength);
    // Longest text the reader gathers for one element, its lines joined; the rest of a
    // longer text is dropped up to the element's end tag and marked with an "@error" leaf.
    static constexpr int MaxTextLength = int(description_bound::MaxTextLength);

    explicit xml_element_class(int level);

    // Reads one element (with everything inside it) from stream, beginning with the text
    // held in currentLine, and adds it to parent as a leaf or a child node. Returns true
    // when it added something, false when there was nothing more to read at this level
    // (an end tag, the end of the input, or a stream in error). On return currentLine holds
    // what follows the element read. Faults never stop it: they become error entries in
    // the tree.
    static bool parse(xml_element_class &parent, QTextStream &stream, QString &currentLine);
    // The same within a budget: once an entry past it is met, the reading ends as at the end
    // of the input, an error entry "too many entries" goes to parent and budget.exceeded is
    // set. Kept across the calls of one document.
    static bool parse(xml_element_class &parent, QTextStream &stream, QString &currentLine, xml_entry_budget &budget);

    // With child entries: written as its node copy (its own text is not written);
    // otherwise as one leaf line of its level, name, attributes and text.
    static QTextStream &write(QTextStream &stream, const xml_element_class &element);

    // Shows the element's text form in an information box.
    void preview() const;

    QString text;              // text gathered by the reader
    bool hasChildren = false;  // set by the reader: the element got leaves or child nodes
};
