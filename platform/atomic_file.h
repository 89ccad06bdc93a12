#pragma once
// Whole-file writes that either replace the file completely or leave the old one as it was.
// The bytes go to a temporary file beside the target and are flushed and synced; only when
// every step reported success is the temporary file renamed over the target. (QSaveFile alone
// is not enough: a small write only fills its buffer, and a commit whose flush fails on a full
// disk still renames the short temporary file over the target and reports success.)
#include <QByteArray>
#include <QString>

// True when the file now holds exactly `bytes`. Otherwise the old file (or none) is left and
// `reason` receives a short Chinese reason that also says whether an old file was kept, e.g.
// "磁盘空间不足，原来的文件没有改动".
bool write_file_atomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Tests: from now on every write fails at that step, as a failing disk would, until None.
enum class WriteFault { None, Open, Write, Flush, Commit };
void inject_write_fault(WriteFault fault);
