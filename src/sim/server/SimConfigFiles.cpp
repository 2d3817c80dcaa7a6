/*
 * Loads a configuration file into a full image through the program's own file loaders and places
 * it in a new exchange model, or reads a model back into an image and saves it.
 * ModelFromConfigFile takes the line counts and hardware revision from the file but keeps the
 * caller's version, seed and service setup; on any failure it returns nothing and puts the path
 * and the reason into error.
 */
#include "server/SimConfigFiles.h"

#include <QFile>
#include <QSaveFile>
#include <string>
#include <vector>

#include "config/TData.h"
#include "config/Version.h"
#include "engine/TOperationRunner.h"
#include "file/ConfigFile.h"
#include "model/ModelImage.h"

namespace zelvo::sim {

namespace {

// The simulated exchange owns the configuration it is given: no password is asked.
class TFileRunner : public TOperationRunner {
public:
    // No dialog is shown: a transfer dialog is answered with Cancel, and a password question
    // grants supervisor access directly.
    TModalResult RunTransferDialog(TData&, const TDialogSetup&) override { return TModalResult::Cancel; }
    void AskPassword(TData& data, const TPasswordQuestion&) override { data.AccessLevel = Access::Supervisor; }
};

// Ok gives an empty text; statuses with no text of their own end as "cannot be loaded".
QString Described(const TFileResult& result) {
    switch (result.Status) {
    case TFileStatus::Ok:
        return {};
    case TFileStatus::OpenFailed:
        return QString::fromStdString(result.Detail);
    case TFileStatus::NotConfiguration:
        return "not a configuration file";
    case TFileStatus::Damaged:
        return "the file is damaged (checksum error, cut short, a broken record or an unknown format)";
    case TFileStatus::NotOldestLayout:
        return "not a file of the oldest layout";
    case TFileStatus::OldestLayout:
    case TFileStatus::Cancelled:
    case TFileStatus::WriteFailed:
        break;
    }
    return "cannot be loaded";
}

} // namespace

std::optional<TExchangeModel> ModelFromConfigFile(const QString& path, const TExchangeSetup& setup, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return std::nullopt;
    }
    // The first three bytes choose the loader: "ZC" followed by byte 1 marks the oldest layout,
    // and a file shorter than that goes to LoadFile.
    const QByteArray start = file.read(3);
    file.close();
    const bool oldest = start.size() == 3 && start.startsWith("ZC") && start[2] == 1;

    TData image(TImageVariant::Full);
    TFileRunner runner;
    const std::filesystem::path name = QFile::encodeName(path).toStdString();
    const TFileResult result = oldest ? LoadOldestFile(image, name, runner) : LoadFile(image, name, runner);
    if (!result.Ok()) {
        error = path + ": " + Described(result);
        return std::nullopt;
    }

    // The setup is derived from the image for the caller's version, then the seed and service
    // setup are taken from the caller.
    TExchangeSetup held = SetupOfImage(image, setup.Version);
    held.Seed = setup.Seed;
    held.Services = setup.Services;
    TExchangeModel model(held);
    // A non-empty text from HoldImage means the image does not fit the model, and it ends the
    // error message.
    const std::string misfit = HoldImage(model, image);
    if (!misfit.empty()) {
        error = path + ": does not fit software " + QString::fromStdString(VersionText(setup.Version)) + ": " +
                QString::fromStdString(misfit);
        return std::nullopt;
    }
    return model;
}

bool SaveModelConfig(const TExchangeModel& model, const QString& path, QString& error) {
    TData image(TImageVariant::Full);
    if (!ReadModelImage(model, image)) {
        error = "the exchange's configuration could not be read";
        return false;
    }
    image.AccessLevel = Access::Supervisor;
    const std::vector<std::uint8_t> bytes = BuildFileBytes(image);
    // QSaveFile writes to a temporary file and replaces path only on commit; a failed open, a
    // short write or a failed commit all report the file's error string.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = path + ": " + file.errorString();
        return false;
    }
    return true;
}

} // namespace zelvo::sim
