-- Money, prices, quantities, rebates, tax rates and exchange rates as exact decimals. Amounts
-- and quantities keep 4 decimals; unit prices, percentages and exchange rates keep 6, since
-- prices are computed back from typed amounts to 6 decimals and rates are published with 6.
-- A value that was no finite number (NaN, infinity) was never a price: it becomes empty.
DO $$
DECLARE
    s record;
BEGIN
    FOR s IN
        SELECT x.tablica, x.stupac, x.skala
          FROM (VALUES
            -- amounts and quantities, and an item's purchase price (4 wherever else it is kept)
            ('fakturiranjestavke', 'ulaznanabavnacijena', 4),
            ('fakturiranjenabavnacijena', 'kolicina', 4),
            ('fakturiranjestavkepozicije', 'kolicina', 4),
            ('fakturiranjestavke', 'izlaznakolicinazita', 4),
            ('fakturiranjeroba', 'planskaminimalnakolicina', 4),
            ('fakturiranjeroba', 'planskaoptimalnakolicina', 4),
            ('fakturiranjeroba', 'planskakolicinazanarudzbu', 4),
            ('fakturiranjeposlovnejedinice', 'iznosboravisnepristojbe', 4),
            -- unit prices and margins per unit
            ('fakturiranjestavke', 'izlaznacijena', 6),
            ('fakturiranjestavke', 'izlaznirabatcijena', 6),
            ('fakturiranjenabavnacijena', 'nabavnacijena', 6),
            ('fakturiranjeprodajnicjenikstavke', 'cijena', 6),
            ('fakturiranjeprodajnicjenikstavke', 'cijenaspdv', 6),
            ('fakturiranjeprodajnicjenikstavke', 'nabavnacijena', 6),
            ('fakturiranjeprodajnicjenikstavke', 'ruc', 6),
            ('fakturiranjeugovornicjenikstavke', 'cijena', 6),
            ('fakturiranjeugovornicjenikstavke', 'cijenaspdv', 6),
            ('fakturiranjeugovornicjenikstavke', 'nabavnacijena', 6),
            ('fakturiranjeugovornicjenikstavke', 'ruc', 6),
            -- rebates, discounts, commissions, margins and tax rates in percent
            ('fakturiranjestavke', 'izlaznirabatposto', 6),
            ('fakturiranjestavke', 'izlaznirabat1posto', 6),
            ('fakturiranjestavke', 'izlaznirabat2posto', 6),
            ('fakturiranjestavke', 'popust1', 6),
            ('fakturiranjestavke', 'popust2', 6),
            ('fakturiranjestavke', 'provizija', 6),
            ('fakturiranjestavke', 'poreznapotrosnjuposto', 6),
            ('fakturiranjestavke', 'rucposto', 6),
            ('fakturiranjestavke', 'ulaznavlagazitaposto', 6),
            ('fakturiranjestavke', 'postotakprimjesezita', 6),
            ('fakturiranjestavke', 'ulaznikalopostotak', 6),
            ('fakturiranjezaglavlja', 'popust1', 6),
            ('fakturiranjezaglavlja', 'popust2', 6),
            ('fakturiranjezaglavlja', 'provizija', 6),
            ('fakturiranjerabatneskupinestavke', 'rabat1', 6),
            ('fakturiranjerabatneskupinestavke', 'rabat2', 6),
            ('fakturiranjerabatneskupinestavke', 'provizija', 6),
            ('fakturiranjerabatneskupinestavke', 'popustuzstavku', 6),
            ('fakturiranjeprodajnicjenikstavke', 'rabat', 6),
            ('fakturiranjeprodajnicjenikstavke', 'rabat_vp', 6),
            ('fakturiranjeprodajnicjenikstavke', 'rabat_akcija', 6),
            ('fakturiranjeugovornicjenikstavke', 'rabat', 6),
            ('fakturiranjeroba', 'veleprodajnamarza', 6),
            ('fakturiranjeroba', 'maloprodajnamarza', 6),
            ('fakturiranjeroba', 'kalokodskladistenja', 6),
            ('fakturiranjeroba', 'kalokodpripreme', 6),
            ('fakturiranjeroba', 'kalokodpovrata', 6),
            ('fakturiranjeroba', 'ulaznikalosusenjazitaposto', 6),
            ('fakturiranjeroba', 'izlaznikalosusenjazitaposto', 6),
            ('fakturiranjeroba', 'postotakosusenogzita', 6),
            ('fakturiranjeposlovnejedinicepostotakruca', 'postotakprosjecnogruca', 6),
            ('radneorganizacije', 'robnoinicijalnirabatpostokodzaduzenja', 6),
            ('radneorganizacije', 'postotakminulograda', 6),
            ('radneorganizacije', 'dodataknauvjeterada', 6),
            ('porezinadodanuvrijednoststavke', 'stopa', 6),
            ('porezinapotrosnjustavke', 'stopa', 6),
            ('porezinaluksuzneproizvodestavke', 'stopa', 6),
            ('carinestavke', 'stopa', 6),
            ('opcine', 'prirezpostotak', 6),
            -- exchange rates
            ('fakturiranjetecajevi', 'tecaj', 6),
            ('fakturiranjetecajevi', 'srednjitecaj', 6),
            ('valutetecajevi', 'tecajvalute', 6),
            ('fakturiranjezaglavlja', 'urukupniiznostecaj', 6),
            ('fakturiranjestavke', 'ulaznacijenatecaj', 6)
          ) AS x(tablica, stupac, skala)
          JOIN pg_catalog.pg_attribute a
            ON a.attrelid = pg_catalog.to_regclass('public.' || x.tablica) AND a.attname = x.stupac
               AND NOT a.attisdropped
         WHERE a.atttypid IN ('double precision'::regtype, 'real'::regtype)
    LOOP
        EXECUTE format('ALTER TABLE %1$I ALTER COLUMN %2$I TYPE numeric(19, %3$s) USING CASE WHEN %2$I '
                       'IN (''NaN'', ''Infinity'', ''-Infinity'') THEN NULL ELSE %2$I::numeric END',
                       s.tablica, s.stupac, s.skala);
    END LOOP;
END $$;
