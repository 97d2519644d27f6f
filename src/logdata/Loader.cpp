#include "logdata/Loader.h"

#include "logdata/FieldLookup.h"
#include "logdata/LogFileMark.h"
#include "logdata/Rewrite.h"
#include "logdata/Settings.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace
{
const TagScanner& loaderScanner()
{
    static const TagScanner scanner = [] {
        const TagSpec* tags[gridcol::ColumnCount];
        for (int c = 0; c < gridcol::ColumnCount; ++c)
            tags[c] = &gridcol::kColumns[c].tag;
        return TagScanner(tags, gridcol::ColumnCount);
    }();
    return scanner;
}

// The call was found by "<call", and no "<call" stands before it.
bool lowerCaseCall(QByteArrayView line, qsizetype callHit)
{
    return callHit >= 0 && line[callHit + 1] == 'c' &&
           (callHit == 0 || line.first(callHit + 5).indexOf(QByteArrayView("<call")) == callHit);
}

// Reads column C's cell. Each column gets code of its own (its tag and form
// known when compiled), as hand-written code for the twelve would be.
template <int C>
inline void readCell(QByteArrayView line, const qsizetype* hits, bool displayFormat, RowValues& out)
{
    constexpr const gridcol::Column& col = gridcol::kColumns[C];
    FieldValue v;
    if (hits[C] >= 0) {
        readFieldInto(line, hits[C], col.tag, v);
        if (v.status == FieldValue::Unreadable) {
            ++out.unreadable;
            v.value = QByteArrayView("", 0);
        }
    }
    if constexpr (C == gridcol::EqslRcvd)
        out.eqslRcvdPresent = v.present();
    // The file format shows dates and times as they are written.
    constexpr bool dateOrTime =
        col.gridForm == gridcol::Form::Date || col.gridForm == gridcol::Form::Time;
    if constexpr (col.gridForm == gridcol::Form::AsWritten)
        out.cells[C] = v.value;
    else if (dateOrTime && !displayFormat)
        out.cells[C] = v.value;
    else
        out.cells[C] = gridcol::shownValue(col.gridForm, line, v, out.buf[C]);
}

template <int... C>
inline void readCells(QByteArrayView line, const qsizetype* hits, bool displayFormat,
                      RowValues& out, std::integer_sequence<int, C...>)
{
    (readCell<C>(line, hits, displayFormat, out), ...);
}
} // namespace

void parseLogRow(QByteArrayView line, bool displayFormat, RowValues& out)
{
    qsizetype hits[gridcol::ColumnCount];
    loaderScanner().scan(line, hits);
    parseScannedRow(line, hits, displayFormat, out);
}

namespace
{
// Column C's part of the row flags: the call and the eQSL-received flag are
// read, every other found field only checked for a readable length. Each
// column gets code of its own (its tag known when compiled).
template <int C>
inline void flagCell(QByteArrayView line, const qsizetype* hits, RowValues& out, FieldValue& call,
                     FieldValue& rcvd)
{
    if (hits[C] < 0)
        return;
    constexpr const TagSpec& tag = gridcol::kColumns[C].tag;
    if constexpr (C == gridcol::Call || C == gridcol::EqslRcvd) {
        FieldValue& v = C == gridcol::Call ? call : rcvd;
        readFieldInto(line, hits[C], tag, v);
        if (v.status == FieldValue::Unreadable) {
            ++out.unreadable;
            v.value = QByteArrayView("", 0);
        }
    } else if (fieldUnreadable(line, hits[C], tag)) {
        ++out.unreadable;
    }
}

template <int... C>
inline void flagCells(QByteArrayView line, const qsizetype* hits, RowValues& out, FieldValue& call,
                      FieldValue& rcvd, std::integer_sequence<int, C...>)
{
    (flagCell<C>(line, hits, out, call, rcvd), ...);
}
} // namespace

void readRowFlags(QByteArrayView line, const qsizetype* hits, RowValues& out)
{
    out.unreadable = 0;
    FieldValue call, rcvd;
    flagCells(line, hits, out, call, rcvd, std::make_integer_sequence<int, gridcol::ColumnCount>());
    out.lowerCaseCall = lowerCaseCall(line, hits[gridcol::Call]);
    out.call = call.value;
    out.eqslRcvdPresent = rcvd.present();
    out.confirmed = out.eqslRcvdPresent && rcvd.value == QByteArrayView("Y");
}

void parseScannedRow(QByteArrayView line, const qsizetype* hits, bool displayFormat, RowValues& out)
{
    out.unreadable = 0;
    out.lowerCaseCall = lowerCaseCall(line, hits[gridcol::Call]);
    readCells(line, hits, displayFormat, out,
              std::make_integer_sequence<int, gridcol::ColumnCount>());
    out.confirmed = out.eqslRcvdPresent && out.cells[gridcol::EqslRcvd] == QByteArrayView("Y");
    if (out.cells[gridcol::Call] == QByteArrayView("CQ")) {
        for (int c = 0; c < gridcol::ColumnCount; ++c)
            if (gridcol::kColumns[c].emptyForCq)
                out.cells[c] = QByteArrayView("", 0);
    }
}

void gridCells(const RowValues& r, QByteArrayView (&cells)[CellTable::Columns])
{
    std::copy(std::begin(r.cells), std::end(r.cells), cells);
}

void writeGridRow(CellTable& table, int row, const RowValues& r)
{
    table.setRowValues(row, r.cells);
}

namespace
{
// Row flags kept per QSO, so that a reload that reads only some lines keeps
// the confirmed count right, and a search can use the parsed calls.
quint8 rowFlags(const RowValues& r)
{
    return quint8((r.confirmed ? kRowConfirmed : 0) | (r.eqslRcvdPresent ? kRowHasRcvd : 0) |
                  (r.lowerCaseCall ? kRowLowerCall : 0));
}

// The counters every load ends with, and the QSO count in config.dat.
void finishLoad(ProgramState& s, LogbookState& book, LoadReport& report)
{
    const int lines = book.LoadedLineCount;
    s.LinesRead = lines;
    s.LineCount = lines;
    book.AppendBase = lines;
    s.SelectedLine = lines;
    // One spare element always follows the last line, for a QSO added by
    // hand; the table is sized from the file, never from a stored count.
    if (book.LogLines.size() < lines + 2)
        book.LogLines.resize(lines + 2);
    s.QsoCount = s.LinesRead - 1;
    report.numberShown = lines > 1;
    report.confirmedShown = book.RowsWithRcvd > 0;
    s.ProgramSettings.LogChanged = s.StoredQsoCount == s.QsoCount ? "false" : "true";
    Save_Config(s);
}

void forgetFile(LogbookState& book)
{
    book.LogMark = LogFileMark();
    book.LoadedLineCount = 0;
    book.RowFlags.clear();
    book.RowCallHeads.clear();
    book.RowsWithRcvd = 0;
    book.ConfirmedCount = 0;
}
} // namespace

namespace
{
// What reading and scanning the logbook file gives, before it becomes the
// logbook's.
struct LogRead {
    LoadReport report; // opened, problem, errorReason, unreadableFields, rows
    QByteArray image;
    LogFileMark mark;
    // Element 0 of the line table is unused; the file's lines follow.
    std::vector<LineTable::Slot> lineSlots;
    std::vector<quint8> flags;
    std::vector<quint32> heads;
    int confirmed = 0;
    int withRcvd = 0;
};

// Takes the lines of a scanned image into a LogRead: where each line is, its
// row flags and call head, the counts, and a grid row that reads its cells
// from the line when shown.
class LineCollector
{
public:
    LineCollector(LogRead& read, bool display) : m_read(read), m_display(display) {}

    // Starts anew on `image` (set as the rows' source).
    void start(const QByteArray& image)
    {
        m_read.report.rows.clear();
        m_read.report.rows.setSource(image);
        m_read.report.unreadableFields = 0;
        m_read.confirmed = m_read.withRcvd = 0;
        m_base = image.constData();
        // Room for the rows guessed from the size: a WSJT-X record is about
        // 200 bytes, and a row keeps only where its line is. A guess too
        // small only costs a regrowth.
        const qsizetype expectedRows = image.size() / 200 + 1;
        m_read.report.rows.reserve(int(expectedRows), 0);
        m_read.lineSlots.assign(1, LineTable::Slot());
        m_read.lineSlots.reserve(size_t(expectedRows + 2));
        m_read.flags.clear();
        m_read.flags.reserve(size_t(expectedRows));
        m_read.heads.clear();
        m_read.heads.reserve(size_t(expectedRows));
    }

    // Scans the whole lines from `from` to `to` (the last one may lack its
    // line end only where the image ends).
    void scan(qsizetype from, qsizetype to)
    {
        auto onLine = [this, from](qsizetype offset, qsizetype length, const qsizetype* hits) {
            offset += from;
            m_read.lineSlots.push_back({offset, qint32(length), -1});
            if (m_read.lineSlots.size() == 2)
                return; // the header
            const QByteArrayView line(m_base + offset, length);
            readRowFlags(line, hits, m_row);
            m_read.report.unreadableFields += m_row.unreadable;
            m_read.flags.push_back(rowFlags(m_row));
            m_read.heads.push_back(callHead(m_row.call));
            m_read.confirmed += m_row.confirmed ? 1 : 0;
            m_read.withRcvd += m_row.eqslRcvdPresent ? 1 : 0;
            m_read.report.rows.setLineRow(int(m_read.lineSlots.size()) - 3, line, m_display);
        };
        loaderScanner().scanLines(QByteArrayView(m_base + from, to - from), onLine);
    }

private:
    LogRead& m_read;
    const bool m_display;
    const char* m_base = nullptr;
    RowValues m_row;
};

// Reads `size` bytes of a file into `into` on a thread of its own, piece by
// piece, while the thread that made it scans what has arrived.
class PieceReader
{
public:
    PieceReader(int fd, char* into, qint64 size)
        : m_thread([this, fd, into, size] { read(fd, into, size); })
    {
    }
    ~PieceReader() { m_thread.join(); }

    // Waits until more than `seen` bytes have arrived or the read ended;
    // returns the bytes read so far. `done`: the read ended with no more.
    qint64 waitBeyond(qint64 seen, bool& done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait(lock, [&] { return m_got > seen || m_done; });
        done = m_done && m_got <= seen;
        return m_got;
    }
    // The system's error number of a read that failed, else 0 (once done).
    int error()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_error;
    }

private:
    void read(int fd, char* into, qint64 size)
    {
        // A piece is read in about a millisecond: the scan starts at once.
        constexpr qint64 kPiece = qint64(2) << 20;
        qint64 got = 0;
        int error = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, into + got, size_t(qMin(size - got, kPiece)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            got += n;
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_got = got;
            m_cond.notify_one();
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_error = error;
        m_done = true;
        m_cond.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_cond;
    qint64 m_got = 0;
    int m_error = 0;
    bool m_done = false;
    std::thread m_thread; // last: it starts once the rest is there
};

// The bytes from `from` to the end of the file (one that grew while it was
// read).
QByteArray readRest(int fd, qint64 from)
{
    QByteArray rest;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(from + rest.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        rest.append(buffer, n);
    }
    return rest;
}

// Reads and scans the open regular file `fd` of `size` bytes into `out`.
void readOpenLog(int fd, qint64 size, bool display,
                 const std::function<void(qint64, qint64)>& progress, LogRead& out)
{
    LoadReport& report = out.report;
    QByteArray image(qsizetype(size), Qt::Uninitialized);
    char* const into = image.data();
    LineCollector lines(out, display);
    lines.start(image);
    constexpr qsizetype kScanPiece = qsizetype(4) << 20;
    qint64 got = 0;
    qsizetype scanned = 0; // the whole lines before this are scanned
    int error = 0;
    {
        PieceReader reader(fd, into, size);
        qsizetype lineEnd = 0; // after the last line end read
        for (bool done = false;;) {
            const qint64 now = reader.waitBeyond(got, done);
            if (done)
                break;
            const void* nl = memrchr(into + got, '\n', size_t(now - got));
            if (nl)
                lineEnd = static_cast<const char*>(nl) - into + 1;
            got = now;
            // A few megabytes at a time, to tell how far it got.
            while (scanned < lineEnd) {
                qsizetype end = lineEnd;
                if (end - scanned > kScanPiece) {
                    // lineEnd - 1 holds a line end: one is found.
                    const qsizetype from = scanned + kScanPiece - 1;
                    end = static_cast<const char*>(
                              std::memchr(into + from, '\n', size_t(lineEnd - from))) -
                          into + 1;
                }
                lines.scan(scanned, end);
                scanned = end;
                if (progress && scanned < size)
                    progress(scanned, size);
            }
        }
        error = reader.error();
    }
    if (error != 0) {
        report.problem = LoadProblem::Other;
        report.errorReason = QString::fromLocal8Bit(std::strerror(error));
        return;
    }
    // A file that shrank or grew while it was read is taken as read to its
    // end, and scanned again whole.
    bool anew = false;
    if (got < size) {
        image.truncate(qsizetype(got));
        anew = true;
    } else if (const QByteArray rest = readRest(fd, got); !rest.isEmpty()) {
        image += rest;
        anew = true;
    }
    if (image.size() > kMaxLogbookBytes) {
        report.problem = LoadProblem::TooLarge;
        report.errorReason = QCoreApplication::translate("Loader", "the file is larger than 2 GiB");
        return;
    }
    // A file whose lines end in CR alone is split at its CRs; the mark keeps
    // the bytes as they are on disk.
    const QByteArray onDisk = image;
    if (scanned == 0 || anew) {
        const QByteArray lf = crOnlyAsLf(image);
        if (!lf.isEmpty()) {
            image = lf;
            anew = true;
        }
    }
    if (anew) {
        lines.start(image);
        scanned = 0;
    }
    lines.scan(scanned, image.size());
    report.opened = true;
    out.mark = markFile(fd, image.size(), onDisk, partialLineLength(image));
    out.mark.content = {MarkPiece{onDisk, 0, onDisk.size()}};
    out.image = image;
}

// Opens the logbook at `native` and reads and scans it whole, when it is a
// regular file of a size the program can hold. The open never waits (a FIFO
// without a writer would block), and nothing is read before the file is known
// to be a logbook. The file is read on a second thread while this one scans
// the lines already read; `progress` hears how far the scan got.
LogRead readLog(const QByteArray& native, bool display,
                const std::function<void(qint64, qint64)>& progress)
{
    LogRead out;
    LoadReport& report = out.report;
    if (native.isEmpty()) {
        report.problem = LoadProblem::NoPath;
        report.errorReason = QCoreApplication::translate("Loader", "no logbook file is set");
        return out;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        report.problem = error == ENOENT                     ? LoadProblem::Missing
                         : error == EACCES || error == EPERM ? LoadProblem::NoPermission
                                                             : LoadProblem::Other;
        report.errorReason = error == ENOENT
                                 ? QCoreApplication::translate("Loader", "there is no such file")
                                 : QString::fromLocal8Bit(std::strerror(error));
        return out;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0) {
        report.problem = LoadProblem::Other;
        report.errorReason = QString::fromLocal8Bit(std::strerror(errno));
    } else if (S_ISDIR(st.st_mode)) {
        report.problem = LoadProblem::Folder;
        report.errorReason = QCoreApplication::translate("Loader", "is a folder, not a file");
    } else if (!S_ISREG(st.st_mode)) {
        report.problem = LoadProblem::NotAFile;
        report.errorReason = QCoreApplication::translate(
            "Loader", "it is not a file but a pipe, a device or a socket");
    } else if (qint64(st.st_size) > kMaxLogbookBytes) {
        report.problem = LoadProblem::TooLarge;
        report.errorReason = QCoreApplication::translate("Loader", "the file is larger than 2 GiB");
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        readOpenLog(fd, qint64(st.st_size), display, progress, out);
    }
    ::close(fd);
    if (!report.opened) {
        report.rows.clear();
        out.lineSlots.assign(1, LineTable::Slot());
        out.flags.clear();
        out.heads.clear();
        out.confirmed = out.withRcvd = 0;
        report.unreadableFields = 0;
    }
    return out;
}
} // namespace

namespace
{
// A whole read of the logbook started before the windows exist (see
// startLoadingAhead()).
class LoadAhead
{
public:
    LoadAhead(const QByteArray& path, quint8 displayFormat)
        : m_path(path), m_displayFormat(displayFormat),
          m_read(std::async(std::launch::async, [this] {
              return readLog(m_path, m_displayFormat == 1, [this](qint64 done, qint64 total) {
                  m_done = done;
                  m_total = total;
              });
          }))
    {
    }

    bool isFor(const QByteArray& path, quint8 displayFormat) const
    {
        return path == m_path && displayFormat == m_displayFormat;
    }
    // Waits for the read to end, telling `progress` how far it got meanwhile.
    LogRead take(const std::function<void(qint64, qint64)>& progress)
    {
        while (m_read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            if (progress && m_total > 0)
                progress(m_done, m_total);
        return m_read.get();
    }
    void wait() const { m_read.wait(); }

private:
    const QByteArray m_path;
    const quint8 m_displayFormat;
    std::atomic<qint64> m_done = 0;
    std::atomic<qint64> m_total = 0;
    // Last: the read starts once the rest is there. Its end is waited for
    // when the object goes.
    std::future<LogRead> m_read;
};

std::unique_ptr<LoadAhead>& loadAhead()
{
    static std::unique_ptr<LoadAhead> ahead;
    return ahead;
}

// The logbook read whole: what was read ahead for it when the file is still
// as it was then, else read now.
LogRead readLogNow(const ProgramState& s, const LogbookState& book)
{
    if (std::unique_ptr<LoadAhead> ahead = std::move(loadAhead());
        ahead && ahead->isFor(s.LogFilePath, s.DisplayFormat)) {
        LogRead read = ahead->take(book.loadProgress);
        if (read.report.opened && checkDisk(read.mark, s.LogFilePath).change == DiskChange::Same)
            return read;
    }
    return readLog(s.LogFilePath, s.DisplayFormat == 1, book.loadProgress);
}
} // namespace

void startLoadingAhead(const QByteArray& path, quint8 displayFormat)
{
    loaderScanner(); // made before the thread needs it, so it outlives it
    loadAhead() = std::make_unique<LoadAhead>(path, displayFormat);
}

void waitForLoadingAhead()
{
    if (loadAhead())
        loadAhead()->wait();
}

LoadReport loadLogbookData(ProgramState& s, LogbookState& book)
{
    QFile::remove(QStringLiteral("temp.adif"));
    s.LinesRead = 0;
    // What saves of an earlier run that was killed left behind.
    if (!s.LogFilePath.isEmpty())
        removeStaleTemporariesOnce(s.LogFilePath);
    LogRead read = readLogNow(s, book);
    LoadReport report = std::move(read.report);
    if (report.opened) {
        book.LoadedLineCount = int(read.lineSlots.size()) - 1;
        book.LogLines.adopt(read.image, std::move(read.lineSlots));
        book.LogMark = read.mark;
        book.LoadedDisplayFormat = s.DisplayFormat;
        book.RowFlags = std::move(read.flags);
        book.RowCallHeads = std::move(read.heads);
        book.ConfirmedCount = read.confirmed;
        book.RowsWithRcvd = read.withRcvd;
    } else {
        forgetFile(book);
        book.LogLines.takeChanged();
    }
    finishLoad(s, book, report);
    return report;
}

namespace
{
// Parses the elements `changed` of LogLines into rows of `report` and keeps
// the row flags and the confirmed count right.
void parseChanged(LogbookState& book, const std::vector<int>& changed, LoadReport& report)
{
    const bool display = book.LoadedDisplayFormat == 1;
    if (book.RowFlags.size() < size_t(qMax(0, book.LoadedLineCount - 1)))
        book.RowFlags.resize(size_t(book.LoadedLineCount - 1), 0);
    if (book.RowCallHeads.size() < book.RowFlags.size())
        book.RowCallHeads.resize(book.RowFlags.size(), 0);
    RowValues row;
    for (const int k : changed) {
        if (k < 2 || k > book.LoadedLineCount)
            continue;
        const int gridRow = k - 2;
        parseLogRow(book.LogLines.view(k), display, row);
        report.unreadableFields += row.unreadable;
        quint8& f = book.RowFlags[size_t(gridRow)];
        book.ConfirmedCount -= (f & kRowConfirmed) ? 1 : 0;
        book.RowsWithRcvd -= (f & kRowHasRcvd) ? 1 : 0;
        f = rowFlags(row);
        book.RowCallHeads[size_t(gridRow)] = callHead(row.call);
        book.ConfirmedCount += (f & kRowConfirmed) ? 1 : 0;
        book.RowsWithRcvd += (f & kRowHasRcvd) ? 1 : 0;
        writeGridRow(report.rows, int(report.updatedRows.size()), row);
        report.updatedRows.push_back(gridRow);
    }
}

// Takes the bytes appended after the marked part of the file into LogLines:
// a last line without its line end is continued, every further line added.
// Returns the elements set.
std::vector<int> takeAppended(LogbookState& book, int fd, qint64 size)
{
    LogFileMark& m = book.LogMark;
    const QByteArray added = readAt(fd, m.size, size - m.size);
    std::vector<int> changed;
    if (added.isEmpty())
        return changed;
    // The last line as held, when it has no line end yet, goes on with the
    // first of the new bytes.
    int k = book.LoadedLineCount;
    QByteArray text;
    if (m.partialLength > 0 && k >= 1)
        text = book.LogLines.at(k);
    else
        ++k;
    QByteArray joined = text + added;
    std::vector<LineSpan> spans = splitLines(joined);
    for (const LineSpan& sp : spans) {
        book.LogLines.take(k, joined.mid(sp.offset, sp.length));
        changed.push_back(k);
        ++k;
    }
    book.LoadedLineCount = k - 1;
    book.LogLines.fileGrewTo(book.LoadedLineCount);
    QByteArray tail = m.tail + added;
    const qsizetype partial = partialLineLength(added) == added.size() && m.partialLength > 0
                                  ? m.partialLength + added.size()
                                  : partialLineLength(added);
    LogFileMark updated = markFile(fd, size, tail, partial);
    // Another program wrote: what it may have changed besides appending is
    // looked for at the next rewrite.
    updated.content = std::move(m.content);
    updated.content.push_back(MarkPiece{added, 0, added.size()});
    updated.othersWrote = true;
    m = updated;
    return changed;
}
} // namespace

LoadReport readRows(LogbookState& book, const std::vector<int>& elements)
{
    LoadReport report;
    report.incremental = true;
    report.opened = true;
    parseChanged(book, elements, report);
    return report;
}

LoadReport followLogbookData(ProgramState& s, LogbookState& book)
{
    LoadReport report;
    report.incremental = true;
    report.opened = true;
    if (!book.LogMark.valid) {
        report.reloadReason = QStringLiteral("the logbook was not loaded");
        return report;
    }
    const QByteArray native = s.LogFilePath;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        report.reloadReason = QString::fromLocal8Bit(std::strerror(errno));
        return report;
    }
    const DiskCheck c = checkDisk(book.LogMark, fd);
    if (c.change == DiskChange::Appended) {
        const int before = book.LoadedLineCount;
        const std::vector<int> changed = takeAppended(book, fd, c.size);
        report.appendedLines = book.LoadedLineCount - before;
        parseChanged(book, changed, report);
        s.LineCount = book.LoadedLineCount;
        book.AppendBase = book.LoadedLineCount;
        if (book.LogLines.size() < s.LineCount + 2)
            book.LogLines.resize(s.LineCount + 2);
        if (s.SearchView == 0)
            s.QsoCount = s.LineCount - 1;
    } else if (c.change != DiskChange::Same) {
        report.reloadReason = QStringLiteral("the logbook changed on disk");
    }
    ::close(fd);
    return report;
}

LoadReport refreshLogbookData(ProgramState& s, LogbookState& book)
{
    // Read whole when it was not loaded, or loaded for another display form.
    if (!book.LogMark.valid || book.LoadedDisplayFormat != s.DisplayFormat)
        return loadLogbookData(s, book);
    LoadReport report = followLogbookData(s, book);
    if (!report.reloadReason.isEmpty()) {
        const QString why = report.reloadReason;
        report = loadLogbookData(s, book);
        report.reloadReason = why;
        return report;
    }
    QFile::remove(QStringLiteral("temp.adif"));
    // The lines changed in memory since the last load or write.
    parseChanged(book, book.LogLines.takeChanged(), report);
    finishLoad(s, book, report);
    return report;
}
