/*
 * Turns the text of the output files back into numbers, for the most part one run at a time. The
 * daily and harvest readers move forward to a line starting with "**", skip a fixed number of
 * heading lines and take lines until something ends the block. ReadDailyOutputRun picks its run by
 * the number written in the run line, while ReadOutputRunBlock and ReadHarvestRun count run lines
 * from the top. ReadOutputRunBlock keeps its lines as text, which LineValues parses on request;
 * the other readers parse at once through NumbersOf.
 */
#include "results/OutputReaders.h"

#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"

namespace {

// The numbers of a line up to the first piece that is not one.
rep_OutputLine NumbersOf(std::string_view line) {
    // Stopping at the first non-number keeps the column positions true: "12 5 abc 7" gives two
    // numbers, never 7 as column 3. A blank or text line gives none.
    rep_OutputLine out;
    for (std::string_view piece : rt::SplitPieces(line)) {
        const auto v = rt::ParseReal(piece);
        if (!v) break;
        out.Numbers.push_back(*v);
    }
    return out;
}

bool IsRunLine(std::string_view line) {
    return line.size() >= 2 && line.compare(0, 2, "**") == 0;
}

} // namespace

// For "** Run number:  2 -- ..." the text after the first colon trims to "2 -- ..." and is cut at
// the blank to "2".
std::string RunNumberOfRunLine(const std::string& Line) {
    const auto colon = Line.find(':');
    if (colon == std::string::npos) return "1";
    std::string nr = rt::Trim(Line.substr(colon + 1));
    nr = nr.substr(0, nr.find(' ')); // the salt file goes on after the run number
    return nr.empty() ? "1" : nr;
}

std::optional<std::vector<rep_OutputLine>> ReadDailyOutputRun(const std::string& Path,
                                                              const std::string& RunText) {
    if (!rt::FileExists(Path)) return std::nullopt;
    rt::TextReader in(Path);
    const std::string want = rt::Trim(RunText);
    while (!in.Eof()) {
        const std::string line = in.ReadLine();
        // Runs are compared as text, so "02" does not match "2".
        if (!IsRunLine(line) || RunNumberOfRunLine(line) != want) continue;
        // The heading and the units line.
        for (int i = 0; i < 2; ++i) {
            // A file that ends inside the headings counts as having no such run; complete headings
            // without days give an empty list instead.
            if (in.Eof()) return std::nullopt;
            in.SkipLine();
        }
        std::vector<rep_OutputLine> days;
        while (!in.Eof()) {
            rep_OutputLine day = NumbersOf(in.ReadLineView());
            // A following "**" line holds no leading number either, so it also ends the days.
            if (day.Numbers.empty()) break;
            days.push_back(std::move(day));
        }
        return days;
    }
    return std::nullopt;
}

rep_OutputRunBlock ReadOutputRunBlock(const std::string& FileName, int Run) {
    rep_OutputRunBlock block;
    block.FileName = FileName;
    rt::TextReader f(FileName);
    for (int i = 0; i < 3 && !f.Eof(); ++i)
        f.SkipLine();
    int count = 0;
    while (count < Run && !f.Eof())
        if (IsRunLine(f.ReadLine())) ++count;
    // A run line that is the last line of the file gives a block with only its file name.
    if (count < Run || f.Eof()) return block;
    block.HeadLine = f.ReadLine();
    if (f.Eof()) return block;
    f.SkipLine();
    // Taken before the first data line is read, so that LineValues can name line Index as
    // FirstLineNr + Index.
    block.FirstLineNr = f.LineNumber();
    // A later run's block (its empty line and "**" line) ends the run's days.
    while (!f.Eof()) {
        std::string line = f.ReadLine();
        if (rt::Trim(line).empty() || IsRunLine(line)) break;
        block.Data.push_back(std::move(line));
    }
    return block;
}

// Index must be below Data.size(); it is not checked here.
std::vector<double> rep_OutputRunBlock::LineValues(size_t Index) const {
    std::vector<double> v = rt::ScanReals(Data[Index]);
    if (v.size() < static_cast<size_t>(DailyLeadingColumns))
        throw rt::InOutError(FileName, FirstLineNr + static_cast<int>(Index),
                             "a daily line needs day, month, year, DAP and stage");
    return v;
}

std::vector<double> rep_OutputRunBlock::CompartmentDepths() const {
    // The caption "at depth (m):" fills the first 30 characters (not bytes: the French one has accents).
    size_t i = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" (two bytes) counts once. On a
    // shorter line i stops at its end and no depths result.
    for (int count = 30; i < HeadLine.size() && count > 0; --count) {
        ++i;
        while (i < HeadLine.size() && (static_cast<unsigned char>(HeadLine[i]) & 0xC0) == 0x80)
            ++i;
    }
    return rt::ScanReals(std::string_view(HeadLine).substr(i));
}

std::optional<rep_HarvestRun> ReadHarvestRun(const std::string& Path, int RunNumber) {
    rt::TextReader in(Path);
    int runsPassed = 0;
    while (runsPassed < RunNumber) {
        if (in.Eof()) return std::nullopt;
        if (IsRunLine(in.ReadLine())) ++runsPassed;
    }
    // The heading, the units and the line of the crop's first day.
    for (int i = 0; i < 3 && !in.Eof(); ++i)
        in.SkipLine();
    rep_HarvestRun run;
    run.FirstLineNr = in.LineNumber();
    while (!in.Eof()) {
        // The line is only peeked at and skipped after it is stored, so the reader still stands on
        // it while its values are checked.
        const std::string line = in.PeekLine();
        if (rt::Trim(line).empty() || IsRunLine(line)) break;
        const rep_OutputLine v = NumbersOf(line);
        using namespace HarvestOut;
        // Tested before the column check, so a closing line with fewer columns ends the run
        // instead of raising an error.
        if (v.Has(ColumnNr(Nr)) && static_cast<int>(v(ColumnNr(Nr))) == HarvestClosingLineNr) break;
        // Numbers has no gaps, so a line that holds this column holds every lower-numbered one
        // too.
        if (!v.Has(ColumnNr(SumDryYield)))
            in.Fail("a harvest event was expected (number, date, DAP, interval, biomass and yield)");
        rep_HarvestCutting c;
        // The order must follow the Column values Nr to Interval, because k indexes both this
        // array and HarvestColumns().
        int* const whole[] = {&c.Nr, &c.Day, &c.Month, &c.Year, &c.DAP, &c.Interval};
        for (int k = Nr; k <= Interval; ++k)
            *whole[k] = in.WholeInRange(v(ColumnNr(static_cast<Column>(k))), -99999, 99999,
                                        HarvestColumns()[static_cast<size_t>(k)].Symbol);
        c.Biomass = v(ColumnNr(Biomass));
        c.SumBiomass = v(ColumnNr(SumBiomass));
        c.DryYield = v(ColumnNr(DryYield));
        c.SumDryYield = v(ColumnNr(SumDryYield));
        c.FreshGiven = v.Has(ColumnNr(SumFreshYield));
        if (c.FreshGiven) {
            c.FreshYield = v(ColumnNr(FreshYield));
            c.SumFreshYield = v(ColumnNr(SumFreshYield));
        }
        run.Cuttings.push_back(c);
        in.SkipLine();
    }
    return run;
}

std::vector<rep_OutputLine> ReadRunLines(const std::string& Path) {
    std::vector<rep_OutputLine> runs;
    if (!rt::FileExists(Path)) return runs;
    rt::TextReader in(Path);
    // Time stamp, title, empty line, heading and units.
    for (int i = 0; i < 5 && !in.Eof(); ++i)
        in.SkipLine();
    while (!in.Eof()) {
        rep_OutputLine line = NumbersOf(in.ReadLineView());
        // A line too short to reach this column is left out, and reading goes on with the next.
        if (line.Has(ColumnNr(RunOut::YearN))) runs.push_back(std::move(line));
    }
    return runs;
}
