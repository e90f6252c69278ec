#pragma once

#include "engine/CorpusTokens.h"
#include "engine/Keyness.h"
#include "engine/PhraseOccurrences.h"
#include "engine/StatisticsTable.h"
#include "ui/ExplorerInput.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

class QTabWidget;
class QWidget;

namespace lexo {

class CollocatesTab;
class DispersionTab;
class KeywordsTab;

// The explorer's corpus statistics: the run's tokens (the rows it stored, as
// it noted them), gathered on a worker, feed a Dispersion and a Collocates
// tab for the selected phrase; File > Compare with Reference counts a reference
// corpus on a worker the same way and adds a Keywords tab. The tabs live in
// the explorer's tab widget.
class ExplorerStatistics : public QObject
{
    Q_OBJECT

public:
    ExplorerStatistics(QTabWidget *tabs, QObject *parent = nullptr);
    ~ExplorerStatistics() override;

    void setInput(const ExplorerInput &input);
    void setOccurrences(std::shared_ptr<const PhraseOccurrences> occurrences);
    void setSelectedPhrase(const QString &phrase);
    void setReadingOrder(Qt::LayoutDirection direction);
    // Files and folders of a reference corpus; name is what the tab shows.
    void compareWithReference(const QStringList &paths);

    bool isBusy() const { return m_tokensRunning || m_referenceRunning; }
    // The chart a page shows (to be saved as a picture), null for none.
    QWidget *chartOf(QWidget *page) const;
    std::shared_ptr<const CorpusTokens> tokens() const { return m_tokens; }
    KeywordsTab *keywordsTab() const { return m_keywords; }

Q_SIGNALS:
    // A job has ended and none is running.
    void settled();
    void message(const QString &text);
    void exportRequested(const lexo::StatisticsTable &table, lexo::StatisticsFormat format);

private:
    void startTokens();
    void startReference();
    void showKeywords(const QString &name, qint64 referenceTokens, const std::vector<KeywordRow> &rows);

    QTabWidget *m_tabs;
    ExplorerInput m_input;
    std::shared_ptr<const CorpusTokens> m_tokens;
    DispersionTab *m_dispersion = nullptr;
    CollocatesTab *m_collocates = nullptr;
    KeywordsTab *m_keywords = nullptr;
    Qt::LayoutDirection m_direction = Qt::LeftToRight; // the tables' reading order
    QStringList m_referencePaths; // waiting for the run's tokens
    std::shared_ptr<std::atomic_bool> m_referenceCancel;
    quint64 m_tokensGeneration = 0;
    quint64 m_referenceGeneration = 0;
    bool m_tokensRunning = false;
    bool m_referenceRunning = false;
};

} // namespace lexo
