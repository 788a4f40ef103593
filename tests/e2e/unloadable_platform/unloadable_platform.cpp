// A platform plugin that Qt finds, by the metadata it reads without loading
// the file, but cannot load: the plugin needs a library that the dynamic
// loader does not find. This is what a user meets when a library a real
// plugin needs is missing.
#include "absent_library.h"

#include <QObject>
#include <QtGlobal>

class UnloadablePlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "unloadable_platform.json")
};

// Exported so that the link records the library as needed.
extern "C" Q_DECL_EXPORT int zazav_unloadable_platform_dependency() {
    return absent_library_value();
}

#include "unloadable_platform.moc"
