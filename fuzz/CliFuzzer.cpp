// The libFuzzer target of the command line: every input is one run of RunCli
// with words and surroundings decoded from the input. A broken promise stops
// the run like a crash, and libFuzzer keeps the input.
//
// The input: one byte of flags (1: YUELIN_TODAY is the first word, 2:
// SOURCE_DATE_EPOCH the next one, 4: colour), four bytes of the clock's day
// (little-endian, over the years 1..9999 and a little beyond), one byte of
// its time of day, then the words, separated by NUL bytes as in argv.
//
// What RunCli promises for any words: it returns (a sanitizer or an escaped
// exception is a crash); status 0 with an answer (stdout text or a stream
// that writes some) and no error, or status 2 with one error line and no
// answer; stdout and stderr UTF-8; the error line, and each line noted
// beside a good answer (a holiday file skipped), one line with no control
// character but its end.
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
    context.Note = [](const std::string& Line) {
        if (!ValidUtf8(Line) || !OneQuietLine(Line + "\n")) {
            std::fprintf(stderr, "RunCli broke its promise: a noted line that is not one quiet line: %s\n", Line.c_str());
            std::abort();
        }
    };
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
    if (r.Status == ExitOk) {
        if (r.Out.empty() && streamed.empty()) Broken("status 0 with an empty answer", args, r);
        if (!r.Error.empty()) Broken("status 0 with an error line", args, r);
    } else if (r.Status == ExitBadInput) {
        if (!r.Out.empty() || r.Write) Broken("an answer beside the error", args, r);
        if (r.Error.rfind("yuelin-cli: ", 0) != 0 || !OneQuietLine(r.Error)) Broken("not one quiet error line", args, r);
    } else {
        Broken("a status other than 0 and 2", args, r);
    }
    if (!ValidUtf8(r.Out) || !ValidUtf8(streamed)) Broken("stdout is not UTF-8", args, r);
    if (!ValidUtf8(r.Error)) Broken("stderr is not UTF-8", args, r);
    return 0;
}
