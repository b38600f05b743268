-- The payment orders name their payees, their accounts and the amounts paid to each, the
-- salaries among them: a program user reads them only with "Pristup" of a module whose work
-- keeps them (the payment orders, payroll and other income, the general ledger that posts
-- them), and changes or deletes only the orders he reads, also by a statement that reads no
-- column of theirs. Which of these writes he may make stays with the modules' group roles
-- (UrediPravaModula).
ALTER TABLE Nalozi ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS nalozi_citanje ON Nalozi;
DROP POLICY IF EXISTS nalozi_dodavanje ON Nalozi;
DROP POLICY IF EXISTS nalozi_izmjena ON Nalozi;
DROP POLICY IF EXISTS nalozi_brisanje ON Nalozi;
CREATE POLICY nalozi_citanje ON Nalozi FOR SELECT
    USING ((SELECT ImaPravoPlace('pristup', ARRAY['Nalozi za plaćanje', 'Plaće', 'Drugi dohoci',
                                                  'Financijsko knjigovodstvo'])));
CREATE POLICY nalozi_dodavanje ON Nalozi FOR INSERT WITH CHECK (true);
CREATE POLICY nalozi_izmjena ON Nalozi FOR UPDATE
    USING ((SELECT ImaPravoPlace('pristup', ARRAY['Nalozi za plaćanje', 'Plaće', 'Drugi dohoci',
                                                  'Financijsko knjigovodstvo'])))
    WITH CHECK (true);
CREATE POLICY nalozi_brisanje ON Nalozi FOR DELETE
    USING ((SELECT ImaPravoPlace('pristup', ARRAY['Nalozi za plaćanje', 'Plaće', 'Drugi dohoci',
                                                  'Financijsko knjigovodstvo'])));
