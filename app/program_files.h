#pragma once

#include <QDir>
#include <QString>

// Where the program keeps its own files: the translation files "Varidex625_*.qm" and the
// parameters file. Started directly, that is the working directory. ./run.sh starts it in
// the folder the user works in, so that the file names given on the command line and the
// file dialogs mean the user's folder, and names the folder of the build's files here.
inline constexpr char programFilesVariable[] = "VARIDEX_FILES_FOLDER";

// The folder named by VARIDEX_FILES_FOLDER; the working directory when it is unset or empty.
QDir programFilesFolder();

// The parameters file in that folder.
QString parametersFilePath();
