#pragma once
// Downloads the selected balance-sheet tabs, one after another, and hands each to a parser.

#include "engine/async/Task.h"
#include "game/SheetParser/ESheet.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace Vesk::GoogleSpreadsheets {

class IGoogleSheetsImporter {
public:
    virtual ~IGoogleSheetsImporter() = default;

    // Ends once every selected tab has been read, or with the first error a parser raised.
    virtual engine::Task<> DownloadAndParseSheet(IGoogleSheetParser& parser,
                                                 ESheet sheetsUpdate) = 0;
};

}  // namespace Vesk::GoogleSpreadsheets
