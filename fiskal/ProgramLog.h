#pragma once

#include <QString>
#include <exception>

namespace fiskal {

// The program log: one process-wide rolling writer. Lines are accepted from any thread
// and written on the writer's own thread into files of at most 1 MiB in the log folder,
// keeping at most 999 older generations.
namespace ProgramLog {

constexpr std::size_t kMaxFileSize = 1048576;
constexpr std::size_t kMaxGenerations = 999;

// Starts the writer into folder/<baseName>.log (or moves it to a new folder). The file is
// made when the first line is written, so a folder left before any line keeps no file.
void start(const QString& folder, const QString& baseName);
// Hands one line to the writer. The tags "{now}" (time stamp), "{@N}" (continue at
// column N) and "{/}" (line break) are expanded; "{now}" is the moment of this call.
void add(const QString& text);
// Waits until every line handed over so far is in the file.
void flush();
// The exception entry: "{now}{@15}<GREŠKA> • " + the exception's text.
void addException(const std::exception& e);
// An exception as the log shows it: its text in words, never its type's name.
QString exceptionText(const std::exception& e);
// A folder of this user's own (owner-only rights) for the log when the asked folder cannot be
// written: the session's runtime folder, else a new folder of a random name under the temporary
// folder; never a fixed name in a folder that other users share. Empty when none can be made.
QString privateFolder();
// The current log file, empty before start.
QString fileName();
// Expands the tags of one line (exposed for tests).
QString expand(const QString& text, const QString& now);

} // namespace ProgramLog

} // namespace fiskal
