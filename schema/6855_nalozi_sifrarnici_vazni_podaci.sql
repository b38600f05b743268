-- The payment orders' code lists (NaloziOpisiPlacanja: the purpose codes and their descriptions an
-- order copies; NaloziSifreNamjena: the purpose codes of the receivers' orders; NaloziVrsteOsobnihPrimanja:
-- the kinds of personal income a net-pay order reports, protected pay among them; NaloziVrsteUstega:
-- the kinds of garnishment) are the administration's important data: written by the owner and the
-- holders of "VazniMaticniIFiskalniPodaci" only, no longer by the payment orders', payroll's, other
-- income's and the general ledger's rights. Their registers still open with the module's right;
-- there a user without the important data's right reads them.
DELETE FROM ModuliTablice
 WHERE Tablica IN ('NaloziOpisiPlacanja', 'NaloziSifreNamjena', 'NaloziVrsteOsobnihPrimanja', 'NaloziVrsteUstega')
   AND Modul <> '';
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('NaloziOpisiPlacanja', '', true), ('NaloziSifreNamjena', '', true),
    ('NaloziVrsteOsobnihPrimanja', '', true), ('NaloziVrsteUstega', '', true)
ON CONFLICT (Tablica, Modul) DO UPDATE SET VazniPodaci = true;

-- The rights routines only add grants: what the modules' roles were given goes here.
DO $$
DECLARE
    m uuid;
    u text;
    t text;
BEGIN
    FOR m IN SELECT ID FROM Moduli
              WHERE Naziv IN ('Nalozi za plaćanje', 'Plaće', 'Drugi dohoci', 'Financijsko knjigovodstvo') LOOP
        FOREACH u IN ARRAY ARRAY[UlogaPrava(m, 'Dodavanje'), UlogaPrava(m, 'Izmjena'), UlogaPrava(m, 'Brisanje'),
                                 UlogaPrava(m, 'Pristup')] LOOP
            CONTINUE WHEN NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = u);
            FOREACH t IN ARRAY ARRAY['naloziopisiplacanja', 'nalozisifrenamjena', 'nalozivrsteosobnihprimanja',
                                     'nalozivrsteustega'] LOOP
                EXECUTE format('REVOKE INSERT, UPDATE, DELETE ON TABLE %I FROM %I', t, u);
            END LOOP;
        END LOOP;
    END LOOP;
END
$$;
