-- The templates of the notes to the annual financial statements: HTML text with references to
-- the cells of the GFI-POD workbook, filled year by year. One list for every business entity
-- of the database (the table has no entity column).
CREATE TABLE IF NOT EXISTS FinancijskoZavrsniFinancijskiIzvjestaj (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoZavrsniFinancijskiIzvjestaj
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Sadrzaj citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext DEFAULT inet_server_addr()::text,
    ADD COLUMN IF NOT EXISTS UpdateServer citext DEFAULT inet_server_addr()::text;
SELECT ledger_dodaj_reviziju('FinancijskoZavrsniFinancijskiIzvjestaj');
CREATE INDEX IF NOT EXISTS FinancijskoZavrsniFinancijskiIzvjestaj_Naziv ON FinancijskoZavrsniFinancijskiIzvjestaj (Naziv);
