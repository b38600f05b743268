-- The runs over a year, a period or a selection (1540, `welmo_putevi.SkupniPutevi`) open a closed
-- document only for the columns they really write: `welmo_putevi.StupciPuteva` names them per
-- path and table, and the holds on closed documents' lines and headers let such a path change
-- a held column only when it is one of its own. None of them adds or deletes a line: a line
-- of a closed document is inserted or deleted only on a path opened for that document (1540).
-- The renumbering's column, the header's number, is one row of the same table.

CREATE TABLE IF NOT EXISTS welmo_putevi.StupciPuteva (
    Put text NOT NULL,
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Put, Tablica, Stupac)
);
REVOKE ALL ON TABLE welmo_putevi.StupciPuteva FROM PUBLIC;

-- Names in lower case, as a row's JSON names its columns.
DELETE FROM welmo_putevi.StupciPuteva;
INSERT INTO welmo_putevi.StupciPuteva (Put, Tablica, Stupac)
SELECT p.put, p.tablica, lower(s)
  FROM (VALUES
    -- The numbers of a year's documents of a kind.
    ('prenumeriranje', 'fakturiranjezaglavlja', ARRAY['Broj']),
    -- The taxes, selling and purchase prices, rebates and margins of the selected lines.
    ('preracun_zbog_korekcije', 'fakturiranjestavke',
     ARRAY['PorezNaDodanuVrijednostID', 'PorezNaDodanuVrijednostPosto', 'IzlaznaCijena', 'IzlazniRabatPosto',
           'IzlazniRabatCijena', 'IzlazniRabatIznos', 'IzlazniIznos', 'ProdajnaCijenaBezPDVa',
           'ProdajniIznosBezPDVa', 'ProdajnaCijenaSPDVom', 'ProdajniIznosSPDVom', 'UlaznaCijena',
           'UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos', 'RUCIznos', 'RUCCijena', 'RUCPosto']),
    -- The purchase prices of a period's receipts and issues, the quantity left to cost, and the
    -- selling side of raw material cleared.
    ('obrada_nabavne_cijene', 'fakturiranjestavke',
     ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos', 'IzlaznaNabavnaCijena',
           'IzlaznaNabavnaCijenaIznos', 'StanjeNabavno', 'ProdajnaCijenaSPDVom', 'ProdajniIznosSPDVom',
           'ProdajnaCijenaBezPDVa', 'ProdajniIznosBezPDVa', 'RUCCijena', 'RUCIznos', 'IzlaznaCijena',
           'IzlazniIznos']),
    -- The stored amounts rounded to two decimals.
    ('korekcija_iznosa', 'fakturiranjestavke', ARRAY['ProdajniIznosSPDVom', 'IzlazniIznos']),
    -- The purchase prices of internal documents and of documents priced by the average margin.
    ('usklada_nabavnih_cijena', 'fakturiranjestavke', ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos']),
    ('nabavne_iz_prosjecnog_ruca', 'fakturiranjestavke', ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos'])
  ) AS p(put, tablica, stupci)
 CROSS JOIN LATERAL unnest(p.stupci) s;

\i putevi/stupciotvoreni.sql
REVOKE ALL ON FUNCTION welmo_putevi.StupciOtvoreni(text, jsonb, jsonb, text[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StupciOtvoreni(text, jsonb, jsonb, text[]) TO PUBLIC;

