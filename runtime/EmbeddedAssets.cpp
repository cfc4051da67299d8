/*
 * Builds a Runtime from the layouts and picture list compiled into the program's Qt resources. A
 * resource that cannot be opened throws std::runtime_error, and a malformed layout throws from its
 * parser.
 */
#include "Runtime.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace lindora {

namespace {

std::string readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing resource " + path.toStdString());
    return file.readAll().toStdString();
}

} // namespace

std::unique_ptr<Runtime> Runtime::withEmbeddedAssets()
{
    std::vector<FormLayout> layouts;
    const QDir directory(":/layouts");
    // Only files matching Form*.json become layouts; every one must parse, or construction fails.
    for (const QString& file : directory.entryList({"Form*.json"}, QDir::Files))
        layouts.push_back(parseFormLayout(readResource(directory.filePath(file))));
    return std::make_unique<Runtime>(std::move(layouts),
                                     PictureCatalog::parse(readResource(":/pictures/pictures.txt")));
}

} // namespace lindora
