-- Year-end work of the general ledger: the record of the closings of classes 7 and 4 (one per
-- entity, class and year while its voucher exists, so that a class is not closed twice for the
-- same year), and the amount columns of the VAT-book rows that the year-end transfer copies into
-- the carry-forward books. Every object is added only when missing.

\i knjizenje/ledger_dodaj_zakljucak.sql

SELECT ledger_dodaj_zakljucak('Financijsko');

-- What the transfer reads: the items of an entity's year by account, and the opening vouchers.
CREATE INDEX IF NOT EXISTS FinancijskoStavke_Zaglavlje ON FinancijskoStavke (ZaglavljeID);
