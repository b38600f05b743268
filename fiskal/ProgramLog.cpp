#include "fiskal/ProgramLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <thread>

namespace fiskal {

namespace {

class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    // Names the file; it is made (with its folder) when the first line arrives, so a log that
    // moves before anything is written leaves no empty file behind.
    void start(const QString& folder, const QString& baseName) {
        const QString file = QDir(folder).filePath(baseName + ".log");
        std::unique_lock lock(m_);
        // Lines handed over before the first start (nobody writes them yet) wait for the
        // writer started here and go to this file.
        if (thread_.joinable())
            waitIdle(lock);
        if (file == fileName_)
            return;
        if (logger_)
            logger_->flush();
        logger_.reset();
        fileName_ = file;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }

    // The writer is woken only when it waits: a writer at work takes the lines that came
    // meanwhile with its next batch, so a burst of lines costs one wake-up, not one each.
    void add(QString line) {
        bool wake = false;
        {
            std::lock_guard lock(m_);
            wake = queue_.empty() && !busy_;
            queue_.push_back(std::move(line));
        }
        if (wake)
            cv_.notify_one();
    }

    void flush() {
        std::unique_lock lock(m_);
        if (!thread_.joinable())
            return;
        waitIdle(lock);
        if (logger_)
            logger_->flush();
    }

    QString fileName() {
        std::lock_guard lock(m_);
        return fileName_;
    }

private:
    // Lines come in bursts (a fiscal request reports each of its steps): the writer, woken by
    // the first line of a burst, gathers the rest for this long and writes them at once.
    static constexpr std::chrono::milliseconds kGathering{10};

    // Until every line handed over is in the file; a writer gathering lines is hurried.
    void waitIdle(std::unique_lock<std::mutex>& lock) {
        ++hurry_;
        cv_.notify_all();
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
        --hurry_;
    }

    void run() {
        std::unique_lock lock(m_);
        for (;;) {
            cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty() && stop_)
                break;
            cv_.wait_for(lock, kGathering, [&] { return stop_ || hurry_ > 0; });
            std::deque<QString> batch;
            batch.swap(queue_);
            busy_ = true;
            auto logger = logger_;
            const QString file = fileName_;
            lock.unlock();
            QString opened;
            if (!logger && !file.isEmpty())
                logger = open(file, opened);
            for (const QString& line : batch)
                if (logger)
                    logger->info(line.toStdString());
            if (logger)
                logger->flush();
            lock.lock();
            if (!logger_ && fileName_ == file && logger) {
                logger_ = logger;
                fileName_ = opened;
            }
            busy_ = false;
            idle_.notify_all();
        }
    }

    // The file in its folder, else the same name in this user's private folder; none when
    // neither can be written (the lines are dropped).
    static std::shared_ptr<spdlog::logger> open(const QString& file, QString& opened) {
        const QFileInfo fi(file);
        for (const QString& folder : {fi.absolutePath(), ProgramLog::privateFolder()}) {
            if (folder.isEmpty())
                continue;
            try {
                if (!QDir().mkpath(folder))
                    continue;
                opened = QDir(folder).filePath(fi.fileName());
                auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                    opened.toStdString(), ProgramLog::kMaxFileSize, ProgramLog::kMaxGenerations);
                auto logger = std::make_shared<spdlog::logger>("welmo", std::move(sink));
                logger->set_pattern("%v");
                logger->flush_on(spdlog::level::off);
                return logger;
            } catch (const std::exception&) {
            }
        }
        return nullptr;
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable idle_;
    std::deque<QString> queue_;
    bool busy_ = false;
    bool stop_ = false;
    int hurry_ = 0;
    std::shared_ptr<spdlog::logger> logger_;
    QString fileName_;
    std::thread thread_;
};

Writer& writer() {
    static Writer w;
    return w;
}

} // namespace

namespace ProgramLog {

void start(const QString& folder, const QString& baseName) {
    writer().start(folder, baseName);
}

QString expand(const QString& text, const QString& now) {
    QString out;
    out.reserve(text.size() + 32);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == '{') {
            const qsizetype close = text.indexOf('}', i);
            if (close > i) {
                const QString tag = text.mid(i + 1, close - i - 1);
                bool isColumn = false;
                int column = 0;
                if (tag.startsWith('@'))
                    column = tag.mid(1).toInt(&isColumn);
                if (tag == QLatin1String("now")) {
                    out += now;
                    i = close + 1;
                    continue;
                }
                if (tag == QLatin1String("/")) {
                    out += '\n';
                    lineStart = out.size();
                    i = close + 1;
                    continue;
                }
                if (isColumn && column > 0) {
                    const qsizetype target = lineStart + column - 1;
                    if (out.size() < target)
                        out += QString(target - out.size(), ' ');
                    else if (out.size() > lineStart)
                        out += ' ';
                    i = close + 1;
                    continue;
                }
            }
        }
        if (text[i] == '\n')
            lineStart = out.size() + 1;
        out += text[i];
        ++i;
    }
    return out;
}

namespace {

// "dd.MM.yyyy HH:mm:ss.zzz" of this moment in local time, straight from the C library's clock
// and zone (the zone as last set, as for every local time of the program).
QString timeStamp() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d.%03d", local.tm_mday,
                                local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                                local.tm_sec, static_cast<int>(now.tv_nsec / 1000000));
    return QString::fromLatin1(text, n);
}

} // namespace

void add(const QString& text) {
    writer().add(expand(text, timeStamp()));
}

void flush() {
    writer().flush();
}

QString fileName() {
    return writer().fileName();
}

QString privateFolder() {
    static std::mutex m;
    static QString folder;
    const std::lock_guard<std::mutex> lock(m);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    folder.clear();
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString mine = QDir(runtime).filePath(QStringLiteral("welmo"));
        const QFileInfo fi(mine);
        if (((fi.isDir() && !fi.isSymLink()) || QDir().mkpath(mine)) &&
            QFile::setPermissions(mine, ownerOnly))
            folder = mine;
    }
    if (folder.isEmpty()) {
        QTemporaryDir fresh(QDir(QDir::tempPath()).filePath(QStringLiteral("welmo-XXXXXX")));
        if (fresh.isValid()) {
            fresh.setAutoRemove(false);
            folder = fresh.path();
        }
    }
    return folder;
}

QString exceptionText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

void addException(const std::exception& e) {
    add("{now}{@15}<GREŠKA> • " + exceptionText(e));
}

} // namespace ProgramLog

} // namespace fiskal
