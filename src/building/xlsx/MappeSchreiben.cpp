#include <xlsxwriter.h>

#include <array>
#include <cstddef>

#include "building/Mappe.h"

namespace gebaeude {

std::string MappeSchreiben(const Mappe& mappe, const std::string& pfad) {
    lxw_workbook* wb = workbook_new(pfad.c_str());
    if (!wb) return "Die Arbeitsmappe kann nicht angelegt werden.";
    // In the order of MappenZelle::Format.
    std::array<lxw_format*, 5> formate{};
    formate[1] = workbook_add_format(wb);
    format_set_bold(formate[1]);
    format_set_text_wrap(formate[1]);
    formate[2] = workbook_add_format(wb);
    format_set_num_format(formate[2], "0.000");
    formate[3] = workbook_add_format(wb);
    format_set_bold(formate[3]);
    formate[4] = workbook_add_format(wb);
    format_set_bold(formate[4]);
    format_set_num_format(formate[4], "0.000");
    format_set_top(formate[4], LXW_BORDER_THIN);

    for (const MappenBlatt& blatt : mappe.blaetter) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, blatt.name.c_str());
        if (blatt.fixierteZeilen > 0) worksheet_freeze_panes(ws, lxw_row_t(blatt.fixierteZeilen), 0);
        for (const MappenBlatt::Breite& b : blatt.breiten)
            worksheet_set_column(ws, lxw_col_t(b.von), lxw_col_t(b.bis), b.zeichen, nullptr);
        for (std::size_t r = 0; r < blatt.zeilen.size(); ++r) {
            for (std::size_t c = 0; c < blatt.zeilen[r].size(); ++c) {
                const MappenZelle& z = blatt.zeilen[r][c];
                lxw_format* f = formate[std::size_t(z.format)];
                switch (z.art) {
                    case MappenZelle::Art::Leer: break;
                    case MappenZelle::Art::Text:
                        worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), z.text.c_str(), f);
                        break;
                    case MappenZelle::Art::Zahl:
                        worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), z.zahl, f);
                        break;
                    case MappenZelle::Art::Formel:
                        worksheet_write_formula_num(ws, lxw_row_t(r), lxw_col_t(c), z.text.c_str(), f, z.zahl);
                        break;
                }
            }
        }
    }

    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) return std::string("Die Arbeitsmappe wurde nicht geschrieben: ") + lxw_strerror(e);
    return {};
}

}  // namespace gebaeude
