import QtQuick
import QtQuick.Dialogs
import Kestrune

// The platform's own file dialog stands for the phone's gallery.
FileDialog {
    id: galleryDialog
    required property Gallery gallery
    title: "Bild auswählen"
    nameFilters: ["Bilder (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.heic)", "Alle Dateien (*)"]
    Component.onCompleted: galleryDialog.open()
    onAccepted: galleryDialog.gallery.answer(galleryDialog.selectedFile)
    onRejected: galleryDialog.gallery.dismiss()
}
