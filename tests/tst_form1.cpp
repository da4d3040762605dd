#include "app/Unit1.h"
#include <QTest>
class tst_Form1 : public QObject { Q_OBJECT
private slots:
    void starts() { TForm1 f; f.show(); QVERIFY(QTest::qWaitForWindowExposed(&f)); }
};
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
