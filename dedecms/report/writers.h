// The report writers that keep state between files (internal to report/).
#pragma once

#include "dedecms/report/report.h"

namespace zentaro::dedecms {

std::unique_ptr<ReportWriter> MakeJsonWriter(std::ostream& out);
std::unique_ptr<ReportWriter> MakeSarifWriter(SarifRun run, std::ostream& out);
std::unique_ptr<ReportWriter> MakeCsvWriter(std::ostream& out);
std::unique_ptr<ReportWriter> MakeHtmlWriter(std::ostream& out);

}  // namespace zentaro::dedecms
