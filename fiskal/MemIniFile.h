#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace fiskal {

// A settings file held in memory: sections and keys compared without regard to case,
// written back only by UpdateFile.
class MemIniFile {
public:
    explicit MemIniFile(const QString& fileName);

    const QString& fileName() const { return fileName_; }
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // Writes the whole file; throws std::runtime_error when it cannot.
    void UpdateFile() const;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };
    const QString* find(const QString& section, const QString& key) const;

    QString fileName_;
    std::vector<Section> sections_;
};

} // namespace fiskal
