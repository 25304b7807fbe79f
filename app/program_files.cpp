/*
 * Locates the program's own files: in the folder named by an environment variable, else the
 * working directory.
 */
#include "app/program_files.h"

#include "app/parameters_file.h"

QDir programFilesFolder()
{
    const QString named = qEnvironmentVariable(programFilesVariable);
    return named.isEmpty() ? QDir() : QDir(named);
}

QString parametersFilePath()
{
    return programFilesFolder().filePath(QString::fromLatin1(parametersFileName));
}
