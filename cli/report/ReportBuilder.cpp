/*
 * Reads a priced configuration and hands the report to a sink piece by piece: the order, its
 * systems, then the totals. The reader calls Builder::system as it completes a system; that takes
 * the totals, places the prices in the in-memory quote if there is one, lists the exceptions and
 * adds to the running sums. Builder::end closes the sums once the reading has succeeded. The first
 * system is held back until a second arrives or the reading ends, and a system's products are
 * folded only after the sink has had it.
 */
#include "ReportBuilder.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "QuoteAdapter.h"
#include "QuoteChanges.h"
#include "model/HwmaConfig.h"
#include "model/PricedConfigurationReader.h"
#include "model/SystemTotals.h"
#include "records/HeaderRecord.h"

namespace rovezizi {
namespace {

// The meaning of a price text that is no amount; nullptr for an amount.
const char* exceptionMeaning(std::string_view price) {
    if (price == "NF") return "Not Found";
    if (price == "NA") return "Not Available";
    if (price == "NO") return "Not Offered";
    if (price.empty()) return "No price text";
    return nullptr;
}

// Collects the pricing exceptions of one system and says what its quote
// shows for each.
class ExceptionList {
public:
    ExceptionList(const ReportSystem& system, std::vector<ReportException>& into)
        : system_(system), into_(into) {}

    void checkProduct(const HwmaProduct& product) {
        check("product", product, std::nullopt, "HWMA", product.hwma);
        check("product", product, std::nullopt, "WSU", product.wsu);
        for (const HwmaFeature& feature : product.features()) {
            check("feature", product, feature.name(), "HWMA", feature.hwma());
        }
    }

private:
    // Without `feature`: the product's own price.
    void check(const char* kind, const HwmaProduct& product,
               std::optional<std::string_view> feature, const char* price, std::string_view text) {
        const char* meaning = exceptionMeaning(text);
        if (meaning == nullptr) return;
        std::string name = product.name();
        if (feature) name.append("-").append(*feature);
        into_.push_back(
            {kind, price, std::move(name), std::string(text), meaning, effectOf(text, price)});
    }

    std::string effectOf(std::string_view text, std::string_view price) const {
        // Only a maintenance price that was not found stops the amounts.
        if (text == "NF" && price == "HWMA") {
            return "\"Not Found\" on the system's feature line, \"No Price\" in the summaries";
        }
        // Reached by an "NF" WSU too, as well as by "NA", "NO" and empty texts of either price.
        if (system_.outcome == "not found") {
            return "adds 0; the system shows \"Not Found\" for another price";
        }
        if (system_.outcome == "zero") {
            return "adds 0; the system's total is 0, so its feature line keeps \"N/C\"";
        }
        return "adds 0 to the system's total";
    }

    const ReportSystem& system_;
    std::vector<ReportException>& into_;
};

// Builds the report system by system as the reading completes them.
class Builder {
public:
    Builder(const ReportRequest& request, ReportSink& sink, ReportQuote* quote)
        : request_(request), sink_(sink), quote_(quote) {
        if (request.withWrittenLines)
            written_ = writtenLines(request.quoteBefore, request.quoteAfter);
    }

    void system(HwmaSystem& system) {
        // Waits for the first system, since the reader fills config as it goes and the order needs
        // its country and currency.
        beginOnce();
        ReportSystem out;
        out.number = system.id();
        out.name = system.name();
        out.description = system.description();
        out.groupText = system.groupText();
        out.quantity = system.qty();
        const SystemTotals totals = systemTotalsOf(system);
        // Not found is tested first, so a system that is also skipped is reported as "not found".
        out.outcome = totals.showsNotFound() ? "not found" : totals.skipped() ? "zero" : "priced";
        if (quote_ != nullptr) {
            const QuotePlacement placed = quote_->place(system);
            out.featureShows = placed.featureShows;
            out.summaryShows = placed.summaryShows;
            out.inQuote = placed.written;
        }
        out.hwma = amount(totals.hwma);
        out.wsu = amount(totals.wsu);
        out.unit = amount(totals.unit);
        out.extended = amount(totals.extended);
        summary_.hwma.value += totals.hwma;
        summary_.wsu.value += totals.wsu;
        // The one-copy sums above take each system, while the extended sum is told whether the
        // quote shows it: with one-copy HWMA of 100 and 50 and only the first in the quote, the
        // summary's HWMA is 150 and the second is added with false.
        sum_.add(totals, quote_ == nullptr || out.inQuote);
        if (!totals.skipped()) ++countedWithoutQuote_;

        // Needs out.outcome set already, as the effect texts read it through the reference.
        ExceptionList exceptions(out, out.exceptions);
        for (const HwmaProduct& product : system.products()) exceptions.checkProduct(product);
        out.model = &system;
        takeWritten(static_cast<std::uint32_t>(out.number), out.written);
        ++summary_.systems;
        // The first system waits for a second, its products kept: only a
        // quote of several systems gets a system's own summary lines.
        if (summary_.systems == 1) {
            first_ = std::move(out);
            // The pointer is used after this call returns, so the system must stay in place until
            // the next system or the end of the reading.
            firstModel_ = &system;
            return;
        }
        putFirst();
        sink_.system(out);
        // Comes after the sink call, since out.model lets the sink read the products.
        system.foldProducts();
    }

    void end() {
        // Has an effect only for a file without systems, so that the sink still gets the order
        // before the totals.
        beginOnce();
        // Still held only when the order has exactly one system, because a second one sends it on.
        if (first_) first_->summaryShows.clear();
        putFirst();
        if (quote_ != nullptr) {
            quote_->finish(summary_.systems);
            summary_.summaryShows = quote_->summaryShows();
            summary_.systemsCounted = quote_->systemsCounted();
            summary_.quoteError = quote_->error();
        } else {
            summary_.systemsCounted = static_cast<int>(countedWithoutQuote_);
        }
        // Until now these held bare sums; passing them through amount adds the text in the quote's
        // notation.
        summary_.hwma = amount(summary_.hwma.value);
        summary_.wsu = amount(summary_.wsu.value);
        summary_.extended = amount(sum_.extended());
        if (quote_ == nullptr && sum_.notFound()) summary_.summaryShows = "No Price";
        takeWritten(0, summary_.written);
        sink_.end(summary_);
    }

    HwmaConfig config;

private:
    void beginOnce() {
        if (begun_) return;
        begun_ = true;
        ReportOrder order;
        order.pricedFile = request_.pricedFile;
        order.quoteFile = request_.quoteFile;
        order.country = config.country;
        // The first record with type code 0 supplies the two codes; without one they stay empty.
        for (const ConfigRecord& record : config.headers()) {
            if (record.typeCode() != 0) continue;
            const HeaderRecord header(record);
            order.pbCode = header.pbCode();
            order.language = header.languageCode();
            break;
        }
        order.currency = config.currency;
        order.decimal = config.decimal;
        order.thousand = config.thousand;
        order.computedBy = request_.computedBy;
        order.jobLibrary = request_.jobLibrary;
        if (quote_ != nullptr) {
            // Makes the placer, without which the marks read next and the quote form of the
            // amounts would be empty.
            quote_->begin(config);
            order.quoteDecimal = quote_->decimal();
            order.quoteThousand = quote_->thousand();
        }
        sink_.begin(order);
    }

    // Hands the first system, if it still waits, to the sink.
    void putFirst() {
        if (!first_) return;
        sink_.system(*first_);
        first_.reset();
        firstModel_->foldProducts();
    }

    ReportAmount amount(double value) const {
        ReportAmount out;
        out.value = value;
        if (quote_ != nullptr && quote_->knowsNotation()) {
            out.shown = quote_->quoteForm(value);
            out.hasShown = true;
        }
        return out;
    }

    void takeWritten(std::uint32_t number, std::vector<WrittenLine>& into) {
        const auto found = written_.find(number);
        if (found == written_.end()) return;
        // Moved out and erased, so a number asked for twice gets its lines only the first time.
        into = std::move(found->second);
        written_.erase(found);
    }

    const ReportRequest& request_;
    ReportSink& sink_;
    // Not owned; null when the report has no quote.
    ReportQuote* quote_;
    WrittenLines written_;
    std::optional<ReportSystem> first_;
    HwmaSystem* firstModel_ = nullptr;  // the model of first_
    ReportSummary summary_;
    OrderSum sum_;
    std::size_t countedWithoutQuote_ = 0;
    bool begun_ = false;
};

}  // namespace

bool buildReport(const ReportRequest& request, ReportSink& sink, std::string& error) {
    // The report reads with the update's own steps but is no job of the
    // library: the log of the job it reports on stays as it is.
    JobState job(JobState::LogSwitch::leftAlone);
    std::unique_ptr<ReportQuote> readNow;
    ReportQuote* quote = request.quote;
    // A quote given in the request wins over the file name and is not read here; readNow is
    // declared before the builder, so it outlives the builder's pointer to it.
    if (quote == nullptr && !request.quoteFile.empty()) {
        readNow = std::make_unique<ReportQuote>();
        if (!readNow->read(job, request.quoteFile)) {
            error = job.errorText();
            return false;
        }
        quote = readNow.get();
    }
    Builder builder(request, sink, quote);
    if (!readPricedConfiguration(job, builder.config, request.pricedFile.c_str(),
                                 [&builder](HwmaSystem& system) { builder.system(system); })) {
        // The builder's end is not called on this path, so the sink gets no totals, even if
        // systems were already handed over.
        error = job.errorText();
        return false;
    }
    builder.end();
    return true;
}

}  // namespace rovezizi
