#pragma once
#include <string>

namespace Hexhold {

class ProgressManager;

// Testers trade saves as text: the eleven save records as one JSON object, key → record.
class SaveExchange {
public:
    // Where the save in use is kept aside when another is loaded (the same form as the text).
    static constexpr const char* BackupKey = "SaveData_BACKUP";

    // The records as the next save would write them.
    static std::string Text(ProgressManager& progress);
    // Checks every record of `text` as loading it would; when all are sound, keeps the save in use
    // under BackupKey, writes the records and the text (under the console's "SaveData"), saves the
    // store and returns true (`problem` says so when the store file could not be written). Else
    // false with why the text was refused in `problem`: then nothing at all has been written.
    static bool Load(ProgressManager& progress, const std::string& text, std::string& problem);
};

}  // namespace Hexhold
