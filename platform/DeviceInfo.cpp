/*
 * Collects the model, system and version strings, each of the first and last with a fallback for
 * an empty answer.
 */
#include "platform/DeviceInfo.h"

#include "platform/Device.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

namespace {

// A desktop has no model name of its own; the firmware's product name comes closest.
QString desktopModel()
{
    QFile product(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (product.open(QIODevice::ReadOnly)) {
        // simplified drops the trailing line break, so a blank file counts as no name.
        const QString name = QString::fromUtf8(product.readAll()).simplified();
        if (!name.isEmpty())
            return name;
    }
    // Reached when the file cannot be read or is blank; gives a system and processor pair such as
    // "ubuntu-x86_64".
    return QSysInfo::productType() + QLatin1Char('-') + QSysInfo::currentCpuArchitecture();
}

} // namespace

DeviceInfo DeviceInfo::current()
{
    DeviceInfo info;
    info.model = device::model();
    if (info.model.isEmpty())
        info.model = desktopModel();
    info.operatingSystem = QSysInfo::prettyProductName() + QStringLiteral(" (kernel ") +
                           QSysInfo::kernelVersion() + QLatin1Char(')');
    const QString version = QCoreApplication::applicationVersion();
    info.appVersion = version.isEmpty() ? QStringLiteral(KESTRUNE_VERSION) : version;
    return info;
}
