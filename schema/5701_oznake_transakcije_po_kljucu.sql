-- The general ledger's marks of a transaction's vouchers (4851, 2750) are asked for one voucher of
-- the calling transaction: the index of the transaction holds the voucher's key too, so that a
-- plan taking it finds the one mark instead of reading every mark of the transaction (a posting
-- marks ten thousand).
DROP INDEX IF EXISTS knjizenje_oznake.novazaglavljatransakcije_transakcija;
CREATE INDEX novazaglavljatransakcije_transakcija
    ON knjizenje_oznake.NovaZaglavljaTransakcije (Transakcija, ZaglavljeID);
DROP INDEX IF EXISTS knjizenje_oznake.zakljucanazaglavljatransakcije_transakcija;
CREATE INDEX zakljucanazaglavljatransakcije_transakcija
    ON knjizenje_oznake.ZakljucanaZaglavljaTransakcije (Transakcija, ZaglavljeID);
DROP INDEX IF EXISTS knjizenje_oznake.brisanjezaglavljatransakcije_transakcija;
CREATE INDEX brisanjezaglavljatransakcije_transakcija
    ON knjizenje_oznake.BrisanjeZaglavljaTransakcije (Transakcija, ZaglavljeID);
