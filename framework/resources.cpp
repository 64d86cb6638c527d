/*
 * Opens the application's resources through a new fork on each call, from the installed factory if
 * there is one, otherwise from Qt's resource system.
 */
#include "framework/resources.h"

#include <QResource>
#include <QString>

namespace fw {

namespace {

class QtResourceFork final : public ResourceFork {
public:
    String GetResource(std::string_view type, std::int32_t number) override {
        const QString path = QStringLiteral(":/%1/%2")
                                 .arg(QString::fromUtf8(type.data(), qsizetype(type.size())))
                                 .arg(number);
        QResource resource(path);
        if (!resource.isValid())
            return {};
        // Compressed resources are expanded here, and passing the size keeps zero bytes inside the
        // text.
        const QByteArray bytes = resource.uncompressedData();
        return String(bytes.constData(), std::size_t(bytes.size()));
    }
};

ResourceForkFactory& factory() {
    // Built on first use, so it is ready even for callers running during static initialisation.
    static ResourceForkFactory current;
    return current;
}

} // namespace

std::unique_ptr<ResourceFork> appResourceForkGetter() {
    if (factory())
        return factory()();
    return std::make_unique<QtResourceFork>();
}

ResourceForkFactory SetResourceForkFactory(ResourceForkFactory next) {
    return std::exchange(factory(), std::move(next));
}

} // namespace fw
