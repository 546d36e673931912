#include "report_sections/fixed_div2/fixed_div2_pages.h"

// Shell axial, expansion-joint, shell band, elastic-plastic, per-case load and
// load-case stress pages: not written yet. The tube buckling summary follows
// the moment pages and comes before the load-case stress pages.
void fd2_closing_pages() { fd2_buckling_summary_page(); }
