// The width of the narrow text column that figure topics wrap their statements to.
#pragma once

// Half the printable width of a new Letter assignment (the margins of the preferences the calling
// thread reads, so a generation worker uses its controller's copy), at least 4320, less the
// 1152 inset of a question's text: the document's narrow width for that page. The open
// document's own page is out of reach of the generators, which sit below it.
int narrowTextWidth();
