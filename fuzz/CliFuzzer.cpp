// The libFuzzer target of the command line: every input is one run of RunCli
// with words and surroundings decoded from the input. A broken promise stops
// the run like a crash, and libFuzzer keeps the input.
//
// The input: one byte of flags (1: YUELIN_TODAY is the first word, 2:
// SOURCE_DATE_EPOCH the next one, 4: colour, 8 and 16: the environment's
// language, none (the C locale), zh_CN, en_US or LANGUAGE=en:zh_CN over
// zh_TW), four bytes of the clock's day
// (little-endian, over the years 1..9999 and a little beyond), one byte of
// its time of day, then the words, separated by NUL bytes as in argv.
//
// What RunCli promises for any words: it returns (a sanitizer or an escaped
// exception is a crash); status 0 with an answer (stdout text or a stream
// that writes some, or only warnings: a year without a schedule) and no
// error; status 1 with a "no" answer (workday on a day off) or with one error
// line and no answer (a file that could not be written); or status 2 with one
// error line and no answer; stdout and stderr UTF-8; the error line, and each
// warning beside an answer (a holiday file skipped), one line with no control
// character but its end. The context names no home, so nothing is imported.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/RunCli.h"
#include "fuzz/TextChecks.h"

namespace {

// Keeps what a streaming command writes, up to a limit; past it the stream
// fails, as a full disk would, and the feed stops at the year's end.
class TLimitedSink : public std::streambuf {
public:
    std::string Text;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (Text.size() + static_cast<std::size_t>(n) > kLimit) return 0;
        Text.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (Text.size() + 1 > kLimit) return traits_type::eof();
        Text.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    static constexpr std::size_t kLimit = 1 << 20;
};

[[noreturn]] void Broken(const char* What, const std::vector<std::string>& Args, const TCliResult& R) {
    std::string words;
    for (const std::string& a : Args) words += " [" + a + "]";
    std::fprintf(stderr, "RunCli broke its promise: %s\nwords:%s\nstatus %d\nerror: %s\nout: %.200s\n", What,
                 words.c_str(), R.Status, R.Error.c_str(), R.Out.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 6) return 0;
    const std::uint8_t flags = Data[0];
    std::uint32_t dayBits = 0;
    for (int k = 0; k < 4; ++k) dayBits |= std::uint32_t{Data[1 + k]} << (8 * k);
    const std::int64_t span = std::int64_t{MaxDateDays} - MinDateDays + 21;
    const double day = static_cast<double>(MinDateDays - 10 + static_cast<std::int64_t>(dayBits % span));
    const double time = Data[5] / 256.0;

    std::vector<std::string> words(1);
    for (std::size_t i = 6; i < Size; ++i) {
        if (Data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(Data[i]));
    }
    TCliContext context;
    context.Now = ComposeDateTime(day, time);
    context.UnixNow = static_cast<std::int64_t>((day - EncodeDate(1970, 1, 1) + time) * 86400);
    context.Colour = (flags & 4) != 0;
    switch ((flags >> 3) & 3) {
    case 1: context.Language.Lang = "zh_CN.UTF-8"; break;
    case 2: context.Language.Lang = "en_US.UTF-8"; break;
    case 3: context.Language = {"en:zh_CN", "", "", "zh_TW.UTF-8"}; break;
    default: break;
    }
    std::size_t first = 0;
    if ((flags & 1) != 0 && first < words.size()) context.TodayOverride = words[first++];
    if ((flags & 2) != 0 && first < words.size()) context.SourceDateEpoch = words[first++];
    const std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());

    const TCliResult r = RunCli(args, context);
    std::string streamed;
    if (r.Write) {
        TLimitedSink sink;
        std::ostream out(&sink);
        r.Write(out);
        streamed = std::move(sink.Text);
    }
    const bool answered = !r.Out.empty() || !streamed.empty();
    if (r.Status == ExitOk) {
        if (!answered && r.Warnings.empty()) Broken("status 0 with an empty answer", args, r);
        if (!r.Error.empty()) Broken("status 0 with an error line", args, r);
    } else if (r.Status == ExitNo && r.Error.empty()) {
        if (!answered) Broken("status 1 without an answer or an error line", args, r);
    } else if (r.Status == ExitFailure || r.Status == ExitBadInput) {
        if (!r.Out.empty() || r.Write) Broken("an answer beside the error", args, r);
        if (r.Error.rfind("yuelin-cli: ", 0) != 0 || !OneQuietLine(r.Error)) Broken("not one quiet error line", args, r);
    } else {
        Broken("a status other than 0, 1 and 2", args, r);
    }
    for (std::size_t at = 0; at < r.Warnings.size();) {
        const std::size_t end = r.Warnings.find('\n', at);
        if (end == std::string::npos) Broken("a warning without its line's end", args, r);
        const std::string_view line = std::string_view(r.Warnings).substr(at, end + 1 - at);
        if (line.rfind("yuelin-cli: ", 0) != 0 || !OneQuietLine(line)) Broken("not a quiet warning line", args, r);
        at = end + 1;
    }
    if (!ValidUtf8(r.Out) || !ValidUtf8(streamed)) Broken("stdout is not UTF-8", args, r);
    if (!ValidUtf8(r.Error) || !ValidUtf8(r.Warnings)) Broken("stderr is not UTF-8", args, r);
    return 0;
}
