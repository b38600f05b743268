-- A new user's ledger settings carry the closing rules of classes 7 and 4 on the shipped chart
-- (FinancijskoPostavke_pocetne): the account of a number, where it is posted to.
\i knjizenje/financijskopostavke_konto.sql
