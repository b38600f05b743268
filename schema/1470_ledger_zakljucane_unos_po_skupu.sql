-- The check of new items of posted ("A") and closed ("Z") vouchers, once per statement: the
-- vouchers the statement's items name are read first and their marks asked for all at once.
-- Asking the mark voucher by voucher in the statement's filter let the planner test every
-- header of the ledger (a call each) before it joined the few the statement names, and an
-- automatic posting of thousands of documents spent most of its time there. The rule and its
-- messages are those of 1428 and 1431.

\i knjizenje/financijskazaglavljaovetransakcije.sql

