// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kelmory {

namespace {

// The catalogue `name`_<language>.qm in `folder`, for the best match of the locale's
// languages; none when there is no match.
std::unique_ptr<QTranslator> Catalogue(const QLocale& locale, const QString& name,
                                       const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const QLocale& locale) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    const auto keep = [&installed](std::unique_ptr<QTranslator> translator) {
        if (translator) {
            installed.push_back(std::move(translator));
        }
    };
    keep(Catalogue(locale, QStringLiteral("qt"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    keep(Catalogue(locale, QStringLiteral("kelmory"), QStringLiteral(":/i18n")));
    return installed;
}

} // namespace kelmory
