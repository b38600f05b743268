-- The holds on new sales and stock lines, in the inserting user's own rights: a closed document
-- takes no new lines (but from the owner or on a path the user's right opened for that document),
-- and the cancelled documents' check. The owner's trigger before this one
-- (trgFakturiranjeStavkeUnosRazine) moves the stock levels of the new lines, since no program user
-- writes the levels himself, and reads in the same statements whether a line of the statement is
-- refused and why: it leaves the verdict in the transaction's setting `welmo.odbijene_stavke`
-- (the closed document's status letter, 'storno' or 'S'; '' when none is). This trigger takes the
-- verdict, clears it and asks whether the user stands for the table's owner (who may write
-- anything) only when a line is refused: a refusal here undoes the levels moved with the
-- statement. The common case is a plain test of the setting and not a statement.
-- The holds read the lines' headers in the user's own rights, as his own statements would, with
-- their status, under the share lock: a user who may not (one without a right to write the
-- documents) is refused by the server itself, whatever the statement wrote, even no line. His
-- rights are asked as plain tests first; only a user who lacks one starts the statement the server
-- refuses.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeUnosStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    odbijanje text := current_setting('welmo.odbijene_stavke', true);
BEGIN
    IF NOT (has_any_column_privilege('public.fakturiranjezaglavlja'::regclass, 'UPDATE')
            AND has_column_privilege('public.fakturiranjezaglavlja'::regclass, 'id', 'SELECT')
            AND has_column_privilege('public.fakturiranjezaglavlja'::regclass, 'statusknjizenjaid', 'SELECT')
            AND has_column_privilege('public.statusiknjizenja'::regclass, 'id', 'SELECT')
            AND has_column_privilege('public.statusiknjizenja'::regclass, 'oznaka', 'SELECT')) THEN
        PERFORM h.ID, st.Oznaka
           FROM FakturiranjeZaglavlja h
           LEFT JOIN StatusiKnjizenja st ON st.ID = h.StatusKnjizenjaID
          WHERE false
            FOR SHARE OF h;
    END IF;
    IF coalesce(odbijanje, '') = '' THEN
        RETURN NULL;
    END IF;
    PERFORM set_config('welmo.odbijene_stavke', '', true);
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION '%', CASE odbijanje
        WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
        WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
        WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
        WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
        WHEN 'A' THEN 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.'
        WHEN 'storno' THEN 'Storno dokument se ne može brisati ni mijenjati dok je dokument koji stornira storniran.'
        ELSE 'Dokument se ne može mijenjati jer je storniran.' END;
END $$;
