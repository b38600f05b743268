-- The entry data of a new goods-document header or line (1509) names this installation's server
-- only when it has one: without a name in PostavkeServer the fill-in would leave a line's server
-- empty all the same, yet it ran for every line a writer gave its user and time (the sales save,
-- the invoicing from documents), once per line. The fill-in's condition follows the settings: with
-- a server name it runs for a row whose server is empty, as before; without one only for a row
-- whose user or time is empty. What is stored is the same either way.
--
-- A change of PostavkeServer sets the condition anew in the same transaction (by the owner's
-- right, whoever changes the settings), so every writer sees the condition of the settings it
-- reads; a change that keeps a name, or keeps none, leaves the triggers as they are. Two changes
-- of the settings at once take their turn: the later one looks at the settings only once the
-- earlier has ended, so the condition left behind is the one of the names that stay.
CREATE OR REPLACE FUNCTION public.UskladiPodatkeUnosaServera() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    ima boolean;
    t record;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended('postavkeserver.podaciunosa', 0));
    ima := EXISTS (SELECT 1 FROM public.PostavkeServer p WHERE p.Naziv IS NOT NULL);
    FOR t IN SELECT * FROM (VALUES ('fakturiranjezaglavlja', 'trgfakturiranjezaglavljapodaciunosa'),
                                   ('fakturiranjestavke', 'trgfakturiranjestavkepodaciunosa')) AS x(tablica, okidac) LOOP
        IF ima IS DISTINCT FROM (SELECT pg_get_triggerdef(g.oid) LIKE '%insertserver IS NULL%'
                                   FROM pg_trigger g
                                  WHERE g.tgrelid = ('public.' || t.tablica)::regclass
                                    AND g.tgname = t.okidac) THEN
            EXECUTE format('CREATE OR REPLACE TRIGGER %I BEFORE INSERT ON public.%I FOR EACH ROW '
                           'WHEN (NEW.InsertTime IS NULL OR NEW.InsertUser IS NULL%s) '
                           'EXECUTE FUNCTION public.trgDokumentiPodaciUnosa()',
                           t.okidac, t.tablica, CASE WHEN ima THEN ' OR NEW.InsertServer IS NULL' ELSE '' END);
        END IF;
    END LOOP;
    RETURN NULL;
END $$;
