#pragma once
// The plain text of an [html] text of a GIFT file, as Moodle's own export writes
// the texts it keeps in HTML: paragraphs, line breaks and character references
// become the text an item holds. Any other markup is refused, naming it, so that a
// question edited in Moodle comes back only when nothing of it would be lost.

#include "common/result/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace stmdat {

// What an HTML text holds beyond paragraphs, line breaks and character references.
struct THtmlProblem : course::TError {
    std::size_t Offset = 0; // the byte of the text where it starts
};

// <p ...> and </p> separate lines (an empty paragraph is none, one holding only a
// <br> is an empty line); <br> is a line break; &amp; &lt; &gt; &quot; &apos;
// &nbsp; (a no-break space), a few typographic names (&laquo; &raquo; &ndash;
// &mdash; &hellip;) and numeric references give their characters. A line break of
// the source is a blank, or nothing next to a tag. The problem's message names what
// was found ("тег <b>", "знак &copy;").
course::TResult<std::string, THtmlProblem> HtmlToPlainText(std::string_view html);

} // namespace stmdat
