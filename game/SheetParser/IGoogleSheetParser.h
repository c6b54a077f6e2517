#pragma once
// Reads one downloaded balance-sheet tab into the balance data.

#include "game/SheetParser/ESheet.h"

#include <string>
#include <vector>

namespace Vesk::GoogleSpreadsheets {

// A tab's cells: rows of cell texts, each row from column A up to its last filled cell.
using SheetValues = std::vector<std::vector<std::string>>;

class IGoogleSheetParser {
public:
    virtual ~IGoogleSheetParser() = default;

    // Throws when the tab's content breaks its layout.
    virtual void Parse(const SheetValues& values, ESheet sheet) = 0;
};

}  // namespace Vesk::GoogleSpreadsheets
