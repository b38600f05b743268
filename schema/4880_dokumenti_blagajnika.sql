-- A cashier (a user with the till's rights alone) changes sales and stock documents only as his
-- till books them: the documents of the till's kinds, those his transaction made and those a
-- till's run opened its path for (welmo_putevi.DrziDokumenteBlagajnika, named to fire after the
-- documents' own holds). The tills' set-up and the selling price
-- lists, which name those kinds and the prices the till sells at, are no longer written with the
-- till's right: the set-up is sales' and administration's, the price lists stay with sales, stock
-- and purchasing.
\i putevi/samoblagajnik.sql
\i putevi/dokumentblagajne.sql
\i putevi/drzidokumenteblagajnika.sql

DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeZaglavlja;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE INSERT OR UPDATE OR DELETE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();
DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeStavke;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE INSERT OR UPDATE OR DELETE ON FakturiranjeStavke
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();
DROP TRIGGER IF EXISTS zadnjaProvjeraBlagajnika ON FakturiranjeStavkeAtributi;
CREATE TRIGGER zadnjaProvjeraBlagajnika BEFORE INSERT OR UPDATE OR DELETE ON FakturiranjeStavkeAtributi
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziDokumenteBlagajnika();

DELETE FROM ModuliTablice
 WHERE Tablica IN ('FakturiranjeProdajniCjenikZaglavlja', 'FakturiranjeProdajniCjenikStavke', 'POSBlagajnaBlagajne')
   AND Modul = 'POS blagajna';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('POSBlagajnaBlagajne', 'Prodaja', true)
ON CONFLICT DO NOTHING;

-- The rights routines only add grants: what the till's roles were given on these tables goes here.
DO $$
DECLARE
    m uuid := (SELECT ID FROM Moduli WHERE Naziv = 'POS blagajna');
    u text;
    t text;
BEGIN
    IF m IS NULL THEN
        RETURN;
    END IF;
    FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje')] LOOP
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
        FOREACH t IN ARRAY ARRAY['fakturiranjeprodajnicjenikzaglavlja', 'fakturiranjeprodajnicjenikstavke',
                                 'posblagajnablagajne'] LOOP
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
        END LOOP;
    END LOOP;
END
$$;
